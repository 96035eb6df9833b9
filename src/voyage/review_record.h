#pragma once
// What the review keeps of each question lost by three misses: its taps, its unfound hit areas, the
// shapes of its hit areas and whether the view changed while it was played, written as the level's
// review document.

#include <QPointF>
#include <QStringList>
#include <vector>

#include "platform/json.h"

namespace km {

class Node;

/// One path of a polygon or edge hit area, in the shape's own coordinates.
struct ColliderPath {
  QList<float> pointX, pointY;
};

/// The shape of one hit area.
struct CorrectOptionColliderData {
  float colliderOffsetX = 0, colliderOffsetY = 0;
  float scaleX = 1, scaleY = 1, scaleZ = 1;
  float rotationX = 0, rotationY = 0, rotationZ = 0;
  QString colliderType;
  float radius = 0, sizeX = 0, sizeY = 0;
  int numberOfPaths = 0;
  QList<ColliderPath> colliderPaths;
};

/// The shapes of a question's hit areas.
struct CorrectColliderData {
  QList<CorrectOptionColliderData> colliderOptions;
};

/// The markers of one review page, in the photo's own units, so that they sit where the photo was
/// tapped however the review lays the photo out.
struct ReviewMarks {
  std::vector<QPointF> right, wrong, unfound;
};

class ReviewRecord {
 public:
  /// The view of the question as the touch layer reports it with every tap.
  struct View {
    bool fullScreen = false;
    int rotation = 0;
  };
  /// What a record names of its question.
  struct Question {
    QString imageName;
    int imageIndex = 0;
    int viewType = 0;
  };

  static CorrectOptionColliderData GetCorrectOptionColliderData(const Node& hitArea);

  /// A question's start: its hit areas (children of `group`, or the group itself) and the view.
  void GetInitialColliderPositions(const Node& group, bool fullScreen);
  /// A tap before it is scored, at a world point and at the same point in the photo's own units.
  void CorrectClick(QPointF world, QPointF local, View view, const QString& hitAreaName);
  void Misclick(QPointF world, QPointF local, View view);
  bool QuestionUsedPinchMode = false;

  /// Writes the lost question's record and empties the question's collection state.
  void CreateJsonNodeIntoList(const Node& group, const Question& question);
  /// Empties the question's collection state.
  void clearTempList();
  /// Joins the level's records into the review document and parses it; the number of records.
  int GetReviewDataIntoJsonNode();

  const QStringList& Records() const { return QuestionsColidersDataListNode; }
  const Json& ReviewFinalJson() const { return reviewFinalJson_; }
  const QString& Document() const { return document_; }
  /// The markers of each record, in record order.
  const std::vector<ReviewMarks>& Marks() const { return marks_; }

  /// A number as the record writes it: the shortest text that reads back the same, with a point.
  static QString Number(float value);
  /// A text as a JSON string, quotes included.
  static QString Quoted(const QString& text);

 private:
  // The view flags, taken when the record is written: whether the question was played in one of
  // normal and full screen, and in one rotation (which then names it).
  void GetQuestionAttemptInSingleScreenMode();
  void GetQuestionPlayedInSingleRotationmode();
  void SetColliderData(const Node& group);

  QStringList ColiderClickType, ColiderPostionsX, ColiderPostionsY;
  QStringList QuestionSingleModeAttemptsData, QuestionSingleRotationData, ColiderNameType;
  QStringList ColiderPostionsXinitial, ColiderPostionsYinitial;
  QList<CorrectColliderData> correctColliderDataList;
  bool QuestionSetInFullScreenMode = false;
  bool QuestionAttemptInSingleScreenMode = true;
  bool QuestionPlayedInSingleRotationmode = true;
  QString FinalRotationModeOfquestion;
  QStringList QuestionsColidersDataListNode;
  ReviewMarks current_;
  std::vector<QPointF> initialLocal_;
  std::vector<ReviewMarks> marks_;
  Json reviewFinalJson_ = Json::object();
  QString document_;
};

}  // namespace km
