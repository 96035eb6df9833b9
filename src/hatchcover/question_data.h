#pragma once
// The questions of one Volume 3 course level: read from the level's quiz-data file, or taken from the
// server's configuration for the multiple-choice level, with the level's totals and pass mark.

#include <QList>
#include <QString>
#include <QStringList>
#include <random>
#include <stdexcept>
#include <variant>

#include "platform/json.h"

namespace km {

class Encryption;
class Node;
struct Volume3_Lev;

/// Level data the course cannot play; raised while the level loads, never during play.
class QuestionDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holder of a course level's question records, picture sets, hotspot groups and arrows.
class HatchCoverQueData {
 public:
  struct SetOfImages {
    QStringList queSprites;
    QString ques_id;
  };
  struct HotsPot {
    const Node* hotspotParent = nullptr;
    QString ques_id;
  };
  struct ImageNText {
    QString queImage, textOfImages;
    bool operator==(const ImageNText&) const = default;
  };
  struct SingleDragQueData {  // type 5
    QString textTobeDetect, FirstHint, SecondHint;
    QList<ImageNText> imagentext;
    int correctedSpritenum = 0, quesType = 5, totalDrags = 0;
    QString ques_id;
  };
  struct MultiDragQueData {  // type 6
    QStringList togetText, textTobeDetect;
    QList<ImageNText> imagentext;
    int quesType = 6, totalDrags = 0;
    QString ques_id;
  };
  struct MultiHotspot {  // type 7
    int quesType = 7;
    QStringList textTobeDetect, textAfterShuffle;
    int totalDrags = 0;
    QString ques_id;
  };
  struct SingleHotspotMultiText {  // types 8 and 9
    QStringList options, TextAfterShuffle;
    int correctOption = 0;
    QString ques_Id;
    int totalDrags = 0, quesType = 8;
    QString FirstHint, SecondHint;
  };
  struct QueDataOfDefects {  // types 1 to 4: no widgets; only the time-out moves on
    QString ques_id, FirstHint, SecondHint, Answer, quesTitle, NameofImage;
    int totalDrags = 0, quesType = 0, View = 0;
  };
  using Record = std::variant<SingleDragQueData, MultiDragQueData, MultiHotspot, SingleHotspotMultiText,
                              QueDataOfDefects>;

  QList<SetOfImages> QueImages;
  QList<Record> QueData;
  QList<HotsPot> QueHotspot;
  QList<const Node*> queArrows;
  int totalDrags = 0;
  int totalQue = 0;
  float passingCredits = 0;

  /// The hotspot groups are the children of `hotspots`; picture set i gets the id "l<level>_q<i+1>".
  void SetImagesAndHotspot(const Node* hotspots, int selectedLev);
  void SetArrows(const Node* arrows);
  /// Reads "<folder>/EncquizDataVol<vol>Lev<lev>.txt" through the file cipher.
  void GetSetFile(const QString& folder, int selectedVol, int selectedLev, const Encryption& cipher,
                  const Volume3_Lev& level, const QString& diagnosticFlag, std::mt19937& random);
  /// Reads the decrypted list. Every record is checked against the pictures, hotspot groups and
  /// options it needs, so that a level that cannot be played fails here. Only the text "false" lets
  /// the choices change order, drawn from `random`; anything else keeps the file's order.
  void ReadEntries(const Json& list, const Volume3_Lev& level, const QString& diagnosticFlag,
                   std::mt19937& random);
  /// The multiple-choice level: its questions come with the level's configuration.
  void SetQuizDetails(const Volume3_Lev& level);
  void MakeDemoOfQuestion(std::mt19937& random);

  const HotsPot* HotspotFor(const QString& questionId) const;
  int ArrowFor(const QString& questionId) const;

 private:
  int totalCredits_ = 0;
};

}  // namespace km
