#pragma once
// What a level's source becomes before it is sealed: the content package being written and the quiz
// data, with the steps that the voyage levels and the course levels share.

#include <QStringList>
#include <string>

#include "content/content_package.h"
#include "picture_source.h"
#include "platform/json.h"

namespace km::pack {

struct LevelContent {
  PackageWriter package;
  Json quiz = Json::array();
  /// Adds a picture once, however many questions show it.
  void AddPicture(const QString& name, const QByteArray& bytes, const std::string& where);
};

/// The hit areas of a tap question's `defects` on its group: one defect on the group itself, several
/// defects a child each, one defect at several `places` a child per place. Returns the number of hit
/// areas; refuses a defect the picture has no hit area for.
int AddTargets(Node& group, const Json& defects, bool places, const Picture& picture, const std::string& name,
               const std::string& where);

/// What a tap question is played on, added to the package and to its group.
struct TapPictures {
  QString first;      // the question's photo, or the first of its variants
  std::string image;  // "<area>_<variant>" of that picture, as the quiz data names it
  int view = 0;       // 1 for a landscape picture
  int hits = 0;       // hit areas of each picture
};

/// A tap question's picture: its "variant" carries the group's hit areas; each of its "variants" is a
/// child of the group, named for it, with a picture and hit areas of its own. Variants must differ, and
/// agree in their orientation and their number of hit areas, since the quiz data has one of each.
TapPictures AddTapPictures(Node& group, const Json& question, const Json& defects, bool places,
                           PictureSource& pictures, LevelContent& content, const std::string& where);

/// The questions of a level of Volume 1 or 2, and of a level of the hatch-cover course.
void PackVoyage(const Json& questions, const std::string& file, PictureSource& pictures, Node& root,
                QStringList& sprites, QStringList& review, LevelContent& content);
void PackCourse(const Json& questions, int level, const std::string& file, PictureSource& pictures,
                LevelContent& content);

}  // namespace km::pack
