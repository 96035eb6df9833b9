/*
 * Gathers what a player did on each photo question and writes it out as JSON text. A question runs
 * from GetInitialColliderPositions, which notes the hit areas as they stand at the start, through
 * CorrectClick and Misclick for the taps, to CreateJsonNodeIntoList, which adds marks for the hit
 * areas, turns the lists into one text entry and clears them for the next question.
 * GetReviewDataIntoJsonNode then joins the entries into one document and parses it. The type, x
 * and y lists run in parallel: one index in all three belongs to one mark, so they must be
 * appended to together.
 */
#include "voyage/review_record.h"

#include <cmath>

#include "platform/node.h"

namespace km {
namespace {

// GetQuestionAttemptInSingleScreenMode searches for these exact words, so a change of spelling
// must be made there too.
QString Flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The value is written as a JSON string even when it holds a number or a flag.
QString Member(const QString& key, const QString& value) {
  return ReviewRecord::Quoted(key) + QLatin1Char(':') + ReviewRecord::Quoted(value);
}

QString Position(const QString& x, const QString& y) {
  return QStringLiteral("{") + Member(QStringLiteral("positionx"), x) + QLatin1Char(',') +
         Member(QStringLiteral("positiony"), y) + QStringLiteral("}");
}

QString Points(const QList<float>& values) {
  QString text = QStringLiteral("[");
  for (float v : values) text += ReviewRecord::Quoted(ReviewRecord::Number(v)) + QLatin1Char(',');
  return text + QLatin1Char(']');
}

QString KindName(HitShape::Kind kind) {
  switch (kind) {
    case HitShape::Kind::Polygon:
      return QStringLiteral("polygon");
    case HitShape::Kind::Edge:
      return QStringLiteral("edge");
    case HitShape::Kind::Box:
      return QStringLiteral("box");
    case HitShape::Kind::Capsule:
      return QStringLiteral("capsule");
    case HitShape::Kind::Circle:
      return QStringLiteral("circle");
  }
  return {};
}

// A group without children is itself the one hit area. The order is that of the children, and the
// initial position lists keep it.
std::vector<const Node*> HitAreas(const Node& group) {
  std::vector<const Node*> areas;
  if (group.children().empty()) areas.push_back(&group);
  for (const auto& child : group.children()) areas.push_back(child.get());
  return areas;
}

}  // namespace

// Tries 6, 7, then 8 significant digits and falls back to 9, which is enough for any finite float.
// 0.1f passes at once as 0.1; 1234.567f fails as 1234.57 and passes with seven digits.
QString ReviewRecord::Number(float value) {
  // The shortest text that reads back as the same float, with a decimal point whatever the culture.
  for (int digits = 6; digits < 9; ++digits) {
    QString text = QString::number(double(value), 'g', digits);
    if (text.toFloat() == value) return text;
  }
  return QString::number(double(value), 'g', 9);
}

// The JSON library adds the quotes and escapes quotes, backslashes and control characters, so a
// name holding them cannot break the text joined by hand around it.
QString ReviewRecord::Quoted(const QString& text) {
  return QString::fromStdString(Json(text.toStdString()).dump());
}

CorrectOptionColliderData ReviewRecord::GetCorrectOptionColliderData(const Node& hitArea) {
  CorrectOptionColliderData data;
  data.colliderOffsetX = float(hitArea.position.x());
  data.colliderOffsetY = float(hitArea.position.y());
  data.scaleX = float(hitArea.scale.x());
  data.scaleY = float(hitArea.scale.y());
  // World turn about z: the sum of the turns up the tree.
  double turn = 0;
  for (const Node* at = &hitArea; at; at = at->parent()) turn += at->rotation;
  // Brings the turn into 0 to 360. The inner fmod keeps the sign, so -90 stays -90, becomes 270
  // with 360 added, and the outer fmod leaves it; 450 gives 90, then 450, then 90 again.
  data.rotationZ = float(std::fmod(std::fmod(turn, 360) + 360, 360));
  // An area without a shape still yields its position, scale and turn, the shape's members keeping
  // their defaults. Where there are several shapes, the first one is recorded.
  if (hitArea.shapes.empty()) return data;
  const HitShape& shape = hitArea.shapes.front();
  data.colliderType = KindName(shape.kind);
  if (shape.kind == HitShape::Kind::Polygon || shape.kind == HitShape::Kind::Edge) {
    data.numberOfPaths = 1;
    ColliderPath path;
    for (const QPointF& p : shape.points) {
      // The shape's offset is added into each point, so the stored path is relative to the hit
      // area's own position.
      path.pointX.append(float(p.x() + shape.offset.x()));
      path.pointY.append(float(p.y() + shape.offset.y()));
    }
    data.colliderPaths.append(path);
  } else if (shape.kind == HitShape::Kind::Circle) {
    data.radius = float(shape.radius);
  } else {
    // Boxes and capsules both come here and are told apart by colliderType.
    data.sizeX = float(shape.size.width());
    data.sizeY = float(shape.size.height());
  }
  return data;
}

// Call once per question, before its taps: a second call without clearTempList between would list
// every area twice.
void ReviewRecord::GetInitialColliderPositions(const Node& group, bool fullScreen) {
  // The mode at the start counts as the first entry, so a question set in portrait and tapped just
  // in full screen already counts as using two modes.
  QuestionSingleModeAttemptsData.append(Flag(fullScreen));
  QuestionSetInFullScreenMode = fullScreen;
  // A starting value: CreateJsonNodeIntoList works it out again from the taps.
  QuestionPlayedInSingleRotationmode = true;
  CorrectColliderData shapes;
  for (const Node* area : HitAreas(group)) {
    shapes.colliderOptions.append(GetCorrectOptionColliderData(*area));
    ColiderPostionsXinitial.append(Number(float(area->position.x())));
    ColiderPostionsYinitial.append(Number(float(area->position.y())));
    // Appended in step with the two text lists above, because SetColliderData reads all three by
    // one index.
    initialLocal_.push_back(area->position);
  }
  correctColliderDataList.append(shapes);
}

void ReviewRecord::CorrectClick(QPointF world, QPointF local, View view, const QString& hitAreaName) {
  ColiderClickType.append(QStringLiteral("CorrectClick"));
  ColiderPostionsX.append(Number(float(world.x())));
  ColiderPostionsY.append(Number(float(world.y())));
  QuestionSingleModeAttemptsData.append(Flag(view.fullScreen));
  QuestionSingleRotationData.append(QString::number(view.rotation));
  // Each name is kept once, however often its area is hit. SetColliderData takes the areas whose
  // names are missing here as not found, so names must differ within a group.
  if (!ColiderNameType.contains(hitAreaName)) ColiderNameType.append(hitAreaName);
  current_.right.push_back(local);
}

void ReviewRecord::Misclick(QPointF world, QPointF local, View view) {
  ColiderClickType.append(QStringLiteral("Misclick"));
  ColiderPostionsX.append(Number(float(world.x())));
  ColiderPostionsY.append(Number(float(world.y())));
  QuestionSingleModeAttemptsData.append(Flag(view.fullScreen));
  QuestionSingleRotationData.append(QString::number(view.rotation));
  current_.wrong.push_back(local);
}

// Reads the two single-mode flags, so both must be worked out before this call.
void ReviewRecord::SetColliderData(const Node& group) {
  const auto mark = [this](const QString& x, const QString& y, QPointF local) {
    ColiderClickType.append(QStringLiteral("Coliders"));
    ColiderPostionsX.append(x);
    ColiderPostionsY.append(y);
    current_.unfound.push_back(local);
  };
  // After a pinch, or with more than one view in play, every area is marked where it stood at the
  // start, found ones included. A question without taps comes here too, since its empty rotation
  // list counts as not single.
  if (QuestionUsedPinchMode || !QuestionPlayedInSingleRotationmode || !QuestionAttemptInSingleScreenMode) {
    for (qsizetype i = 0; i < ColiderPostionsXinitial.size(); ++i)
      mark(ColiderPostionsXinitial[i], ColiderPostionsYinitial[i], initialLocal_.at(size_t(i)));
    return;
  }
  // With one view throughout, just the areas not found are marked, at their present positions.
  if (!group.children().empty()) {
    for (const auto& child : group.children())
      if (!ColiderNameType.contains(child->name))
        mark(Number(float(child->position.x())), Number(float(child->position.y())), child->position);
    return;
  }
  if (!ColiderNameType.contains(group.name)) {
    mark(Number(float(group.position.x())), Number(float(group.position.y())), group.position);
    // Keeps a second call from marking the lone area again before the lists are cleared.
    ColiderNameType.append(group.name);
  }
}

void ReviewRecord::GetQuestionAttemptInSingleScreenMode() {
  // Single unless both words occur: True, True passes, False, True does not, and an empty list
  // passes.
  QuestionAttemptInSingleScreenMode = !(QuestionSingleModeAttemptsData.contains(QStringLiteral("True")) &&
                                        QuestionSingleModeAttemptsData.contains(QStringLiteral("False")));
}

void ReviewRecord::GetQuestionPlayedInSingleRotationmode() {
  // All entries are alike when the first one's count equals the size: 1, 1, 1 gives 3 of 3, while
  // 1, 2, 1 gives 2 of 3.
  if (!QuestionSingleRotationData.isEmpty() &&
      QuestionSingleRotationData.count(QuestionSingleRotationData.first()) ==
          QuestionSingleRotationData.size()) {
    QuestionPlayedInSingleRotationmode = true;
    FinalRotationModeOfquestion = QuestionSingleRotationData.first();
  } else {
    QuestionPlayedInSingleRotationmode = false;  // the rotation of the last single-rotation record stays
  }
}

// Closes the question. The flags come first because SetColliderData chooses by them, and its marks
// must be in the lists before the loop below sorts them into three groups.
void ReviewRecord::CreateJsonNodeIntoList(const Node& group, const Question& question) {
  GetQuestionAttemptInSingleScreenMode();
  GetQuestionPlayedInSingleRotationmode();
  SetColliderData(group);

  QStringList TempCorrectData, TempIncorrectData, TempColidersData;
  for (qsizetype i = 0; i < ColiderClickType.size(); ++i) {
    const QString position = Position(ColiderPostionsX[i], ColiderPostionsY[i]);
    if (ColiderClickType[i] == QStringLiteral("CorrectClick"))
      TempCorrectData.append(position);
    else if (ColiderClickType[i] == QStringLiteral("Misclick"))
      TempIncorrectData.append(position);
    else
      TempColidersData.append(position);
  }
  QString shapes;
  for (const CorrectColliderData& data : correctColliderDataList)
    for (const CorrectOptionColliderData& s : data.colliderOptions) {
      QString paths;
      for (const ColliderPath& path : s.colliderPaths)
        paths += QStringLiteral("{\"pointX\":") + Points(path.pointX) + QStringLiteral(",\"pointY\":") +
                 Points(path.pointY) + QStringLiteral("},");
      const QList<std::pair<QString, QString>> members = {
          {QStringLiteral("colliderOffsetX"), Number(s.colliderOffsetX)},
          {QStringLiteral("colliderOffsetY"), Number(s.colliderOffsetY)},
          {QStringLiteral("rotationX"), Number(s.rotationX)},
          {QStringLiteral("rotationY"), Number(s.rotationY)},
          {QStringLiteral("rotationZ"), Number(s.rotationZ)},
          {QStringLiteral("scaleX"), Number(s.scaleX)},
          {QStringLiteral("scaleY"), Number(s.scaleY)},
          {QStringLiteral("scaleZ"), Number(s.scaleZ)},
          {QStringLiteral("colliderType"), s.colliderType},
          {QStringLiteral("radius"), Number(s.radius)},
          {QStringLiteral("sizeX"), Number(s.sizeX)},
          {QStringLiteral("sizeY"), Number(s.sizeY)},
          {QStringLiteral("numberOfPaths"), QString::number(s.numberOfPaths)}};
      shapes += QLatin1Char('{');
      for (const auto& [key, value] : members) shapes += Member(key, value) + QLatin1Char(',');
      shapes += QStringLiteral("\"colliderPaths\":[") + paths + QStringLiteral("]},");
    }
  const QString detail = QStringLiteral("{\"CorrectClick\":[") + TempCorrectData.join(QLatin1Char(',')) +
                         QStringLiteral("],\"MissClick\":[") + TempIncorrectData.join(QLatin1Char(',')) +
                         QStringLiteral("],\"coliderdata\":[") + TempColidersData.join(QLatin1Char(',')) +
                         QStringLiteral("],\"CorrectColliderData\":{\"ColliderOptions\":[") + shapes +
                         QStringLiteral("]}}");
  const QStringList header = {
      Member(QStringLiteral("FinalRotationModeOfquestion"), FinalRotationModeOfquestion),
      Member(QStringLiteral("QuestionSetInFullScreenMode"), Flag(QuestionSetInFullScreenMode)),
      Member(QStringLiteral("QuestionAttemptInSingleScreenMode"), Flag(QuestionAttemptInSingleScreenMode)),
      Member(QStringLiteral("QuestionPlayedInSingleRotationmode"), Flag(QuestionPlayedInSingleRotationmode)),
      Member(QStringLiteral("QuestionUsedPinchMode"), Flag(QuestionUsedPinchMode)),
      Member(QStringLiteral("ImageName"), question.imageName),
      Member(QStringLiteral("ImageIndex"), QString::number(question.imageIndex)),
      Member(QStringLiteral("ImageViewType"), QString::number(question.viewType))};
  // The picture's name serves a second time, as the key of the array that holds the detail.
  QuestionsColidersDataListNode.append(QLatin1Char('{') + header.join(QLatin1Char(',')) + QLatin1Char(',') +
                                       Quoted(question.imageName) + QStringLiteral(":[") + detail +
                                       QStringLiteral("]}"));
  // Must come before clearTempList, which empties current_. Each question adds one element here
  // and one text entry above, so the two lists share their order.
  marks_.push_back(current_);
  clearTempList();
}

// Resets what belongs to one question. The finished entries, marks_ and
// FinalRotationModeOfquestion are kept for the questions that follow.
void ReviewRecord::clearTempList() {
  for (QStringList* list :
       {&ColiderClickType, &ColiderPostionsX, &ColiderPostionsY, &QuestionSingleModeAttemptsData,
        &QuestionSingleRotationData, &ColiderNameType, &ColiderPostionsXinitial, &ColiderPostionsYinitial})
    list->clear();
  correctColliderDataList.clear();
  current_ = {};
  initialLocal_.clear();
  QuestionUsedPinchMode = false;
}

// Rebuilds the document from all entries so far, so it can be called again after more questions.
// Returns the number of entries parsed, or 0 when the text does not parse, as the empty object put
// in its place has no Reviewdata.
int ReviewRecord::GetReviewDataIntoJsonNode() {
  document_ = QStringLiteral("{\"Reviewdata\": [") + QuestionsColidersDataListNode.join(QLatin1Char(',')) +
              QStringLiteral("]}");
  reviewFinalJson_ = ParseJson(document_.toStdString()).value_or(Json::object());
  const auto it = reviewFinalJson_.find("Reviewdata");
  return it != reviewFinalJson_.end() && it->is_array() ? int(it->size()) : 0;
}

}  // namespace km
