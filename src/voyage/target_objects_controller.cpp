#include "voyage/target_objects_controller.h"

#include <cmath>
#include <tuple>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/tuning.h"
#include "voyage/game_controller.h"
#include "voyage/play_items.h"
#include "voyage/target_object_random_selector.h"
#include "voyage/timer_controller.h"

namespace km {

TargetObjectsController::TargetObjectsController(Engine& engine, QObject* parent,
                                                 const VoyageContext& context, TimerController& timer)
    : Behaviour(engine, parent), context_(context), timer_(timer) {
  QuesimgNum->SetVisible(false);
  PlaceItems();
  PlaceFrame();
}

TargetObjectsController::~TargetObjectsController() = default;

Node* TargetObjectsController::Group() const {
  return _questionIndex >= 0 && _questionIndex < int(ansCol.size()) ? ansCol[_questionIndex] : nullptr;
}

TargetObject* TargetObjectsController::Target(const Node* hitArea) {
  auto it = targets_.find(hitArea);
  return it == targets_.end() ? nullptr : &it->second;
}

Node* TargetObjectsController::Played() const {
  Node* group = Group();
  return group && std::size_t(_questionIndex) < played_.size() ? played_[std::size_t(_questionIndex)] : group;
}

QString TargetObjectsController::VariantPlayed(int i) const {
  if (i < 0 || std::size_t(i) >= played_.size() || played_[std::size_t(i)] == ansCol[std::size_t(i)])
    return {};
  return played_[std::size_t(i)]->name;
}

std::vector<Node*> TargetObjectsController::HitAreasAt(QPointF world) const {
  std::vector<Node*> found;
  Node* group = Played();
  if (!group) return found;
  if (group->children().empty()) {
    if (group->OverlapPoint(world)) found.push_back(group);
    return found;
  }
  for (const auto& child : group->children())
    if (child->OverlapPoint(world)) found.push_back(child.get());
  return found;
}

void TargetObjectsController::Start() {
  questoncount = 0;
  context_.level.correctAns = 0;
  isLastQuestion = false;
  TotalQuestion = context_.level.numberOfQuestions;
  QStringList keys;
  for (const QString& key : targetDataList)
    if (!keys.contains(key)) keys.append(key);
  // Only "false" exactly lets the order be shuffled; any other value keeps the content's order.
  if (diagnostic_flag == QStringLiteral("false")) LevelResults::ShuffleArray(keys, engine().random());
  TotalQuestion = std::min<int>(TotalQuestion, int(keys.size()));
  _listRemainingTarget = keys.mid(0, TotalQuestion);
  _hashInitialTargets = QSet<QString>(_listRemainingTarget.begin(), _listRemainingTarget.end());
  played_.clear();
  for (std::size_t i = 0; i < ansCol.size(); ++i) {
    Node* group = ansCol[i];
    group->active = false;
    TargetObjectRandomSelector selector(*group);
    played_.push_back(group);
    // A question of several variants plays one, drawn now and in tree order, after the shuffle: its
    // picture becomes the question's photo, and only its hit areas count.
    if (!selector.Variants().empty()) {
      Node* drawn = selector.SelectOneAtRandom(engine().random());
      if (!drawn || !_hashInitialTargets.contains(selector.keyName)) continue;
      played_.back() = drawn;
      if (qsizetype(i) < quesSprite.size()) quesSprite[qsizetype(i)] = drawn->sprite;
    }
    Node* shown = played_.back();
    if (shown->children().empty()) targets_[shown].SetKeyNameAndTargetController(selector.keyName, this);
    for (const auto& child : shown->children())
      targets_[child.get()].SetKeyNameAndTargetController(selector.keyName, this);
  }
  lastdefect = false;
  StartRoutine(ProgressAfter(0));
  if (_listRemainingTarget.isEmpty()) return;
  const QString head = _listRemainingTarget.first();
  for (int i = 0; i < int(ansCol.size()); ++i)
    if (ansCol[i]->name == head) {
      QuestionNumber = i;
      context_.level.score = 0;
      SetUpQuestion(i);
      mode_ = Mode::Portrait;
      IsFullscrn = false;
      PlacePhoto();
      break;
    }
  isLastQuestion = _listRemainingTarget.size() == 1;
  _listRemainingTarget.removeFirst();
}

void TargetObjectsController::SetUpQuestion(int i) {
  LevelInPlay& level = context_.level;
  Node* group = ansCol[i];
  group->active = true;
  ImageIndex = i;
  _questionIndex = i;
  SearchArea->sprite = quesSprite.value(i);
  Imagename = QFileInfoName(SearchArea->sprite);
  positions = SearchArea->scale;
  _quesKey.append(group->name);
  ++questoncount;
  lastdefect = false;
  level.defectsFoundCount = level.quefreezcount = level.HintCount = 0;
  const int defects = gc_ ? gc_->Defects.value(i) : 1;
  const int perDefect = gc_ ? gc_->Marks().perDefect
                            : context_.tuning.max_mark_question.value(
                                  context_.tuning.GlobalIndex(level.selectedVol, level.selectedLev));
  level.QuesScore = defects * perDefect;
  if (gc_) gc_->queMaxMarks = level.QuesScore;
  queType = level.quesType = gc_ ? gc_->GameType.value(i) : 0;
  level.AttemptCount = 0;
  level.CompTimeinQue = 0;
  counthits = 0;
  // The number shown is the end of the picture's name: its last three characters on Volume 3, else
  // its last four without their letter suffix.
  quesImgNumber = level.selectedVol == 3 ? Imagename.right(3) : Imagename.right(4).remove(QLatin1Char('A'));
  QuesimgNum->SetText(quesImgNumber);
  QuesDefectText->SetText(QString::number(defects));
  if (gc_) gc_->QuestionSet();
}

QString TargetObjectsController::QFileInfoName(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QString name = slash < 0 ? path : path.mid(slash + 1);
  if (name.endsWith(QStringLiteral(".png"))) name.chop(4);
  return name;
}

void TargetObjectsController::CheckNameExists(const QString& key, const std::function<void(int)>& callback) {
  if (_quesKey.contains(key)) {
    callback(1);
    OnCorrect();
  } else {
    callback(0);
  }
}

void TargetObjectsController::OnCorrect() {
  context_.Play(QStringLiteral("correct"));
  const int defects = std::max(1, gc_ ? gc_->Defects.value(_questionIndex) : 1);
  _counterHits = std::min<double>(_counterHits + 1.0 / defects, TotalQuestion);
  ++counthits;
  if (counthits >= defects) {
    timer_.StopTimer();
    // The question's fractions add up to one whole question without rounding error.
    _counterHits = questoncount;
    lastdefect = true;
    if (gc_) gc_->ShowRightAnswerPanel();
    counthits = 0;
  }
}

void TargetObjectsController::OnClick(Node* hitArea) {
  TargetObject* target = Target(hitArea);
  if (!target || !target->_isTarget) return;
  target->_tgtObjCtrl->CheckNameExists(target->keyName, [target](int found) {
    if (found == 1) target->_isTarget = false;
  });
  context_.Play(QStringLiteral("magnify"));
  for (HitShape& shape : hitArea->shapes) shape.enabled = false;
  clickedColliderName = hitArea->name;
}

void TargetObjectsController::CallNewQues() {
  if (context_.level.AttemptCount >= 3 && lastdefect) StartRoutine(ResultAfter(0.1));
  StartRoutine(NextQuestion());
}

void TargetObjectsController::SkipQuestion() {
  _counterHits += 1;
  if (_counterHits >= TotalQuestion) StartRoutine(ResultAfter(0.1));
  StartRoutine(NextQuestion());
}

void TargetObjectsController::ShowResult() {
  if (_counterHits >= TotalQuestion) StartRoutine(ResultAfter(0.1));
}

Routine TargetObjectsController::ResultAfter(double seconds) {
  co_await Wait{seconds};
  Q_EMIT onGameClearedJust();
}

Routine TargetObjectsController::ProgressAfter(double seconds) {
  co_await Wait{seconds};
  textQuestionDone->SetText(QStringLiteral("%1 / %2").arg(questoncount).arg(TotalQuestion));
}

void TargetObjectsController::SetFoundItemsProgressWithDelay() { StartRoutine(ProgressAfter(0.4)); }

Routine TargetObjectsController::NextQuestion() {
  if (gc_) gc_->clearTempList();
  co_await Wait{0.01};
  if (Node* group = Group()) group->active = false;
  if (_listRemainingTarget.size() == 1) isLastQuestion = true;
  if (!_listRemainingTarget.isEmpty()) {
    const QString head = _listRemainingTarget.first();
    for (int i = 0; i < int(ansCol.size()); ++i)
      if (ansCol[i]->name == head) {
        QuestionNumber = i;
        SetUpQuestion(i);
        RotateImage();
        _counterHits = questoncount - 1;
        SetFoundItemsProgressWithDelay();
        timer_.ResetTimer();
        if (gc_ && (gc_->Defects.value(i) > 1 || !gc_->Titles.value(i).isEmpty()))
          gc_->ShowDefectPanel();
        else if (gc_)
          gc_->StartTimer();
        context_.Vibrate();
        break;
      }
    _listRemainingTarget.removeFirst();
  }
  if (gc_) {
    gc_->QuestionUsedPinchMode = false;
    Invoke(QStringLiteral("Skipbuttonenabled"), 0.27, [this] { gc_->ButtonSkip->SetInteractable(true); });
  }
}

bool TargetObjectsController::Course() const { return context_.level.selectedVol == 3; }

QPointF TargetObjectsController::RestPosition() const {
  if (IsFullscrn) return {0, kFullY};
  return Course() ? kCourseRest[int(mode_)] : QPointF(0, kRestY);
}

QSizeF TargetObjectsController::TouchSize() const {
  // Turned, the course's panel gives up twice the photo's shift from the middle: the top band's room.
  if (!IsFullscrn)
    return {canvasWidth - (Course() ? 2 * std::abs(RestPosition().x()) * kUnits : 0), kPanelHeight};
  // The full-screen panel takes the shape under which the table's scale keeps the photo's own
  // proportions, as large as lets the photo stand whole above the play bar. A photo fitted to the
  // width needs the canvas's width alone.
  const bool wide = View.value(_questionIndex) == 1;
  if ((mode_ == Mode::Portrait) == wide) return {canvasWidth, 1728};
  const double bx = mode_ == Mode::Portrait ? 1.5 : 1.323, by = 1.323;
  const QSizeF photo =
      SearchArea && !SearchArea->spriteSize.isEmpty() ? SearchArea->spriteSize * kUnits : QSizeF(816, 1306);
  const double heightPerWidth = bx * 1727.12 / (1080 * by);
  const double byWidth = canvasWidth * 1080 / (bx * photo.width());
  const double byHeight = 1728 * 1727.12 / (by * photo.height()) / heightPerWidth;
  const double width = std::min(byWidth, byHeight);
  return {width, width * heightPerWidth};
}

void TargetObjectsController::PlacePhoto() {
  PlaceItems();
  PlaceFrame();
  if (!SearchArea) return;
  const bool wide = View.value(_questionIndex) == 1;
  const QSizeF touch = TouchSize();
  const double w = touch.width(), h = touch.height();
  const auto fitWidth = [&](double base) { return QPointF(base * w / 1152, base * w / 1152); };
  const auto fitHeight = [&](double bx, double by) { return QPointF(bx * w / 1080, by * h / 1727.12); };
  // A photo at its own size, unless the panel is narrower than it.
  const double own = std::min(1.0, w / std::max(1.0, SearchArea->spriteSize.width() * kUnits));
  double rotation = 0;
  QPointF scale(own, own);
  switch (mode_) {
    case Mode::Portrait:
      rotation = wide ? 90 : 0;
      if (wide || IsFullscrn) scale = wide ? fitWidth(0.882) : fitHeight(1.5, 1.323);
      break;
    case Mode::Left:
    case Mode::Right:
      rotation = mode_ == Mode::Left ? (wide ? 0 : -90) : (wide ? 180 : 90);
      if (!wide || IsFullscrn) scale = wide ? fitHeight(1.323, 1.323) : fitWidth(0.882);
      break;
  }
  SearchArea->rotation = rotation;
  SearchArea->scale = scale;
  SearchArea->position = RestPosition();
  photo->PlaceWaterMark({1.19, -3.07}, {-1.82, -2.6}, wide);
  RecordRest();
  PlaceZoomItem();
  PlaceScreenshotRoom();
  Follow();
}

QRectF TargetObjectsController::Panel() const {
  const QSizeF size = TouchSize();
  const QPointF rest = RestPosition();
  return IsFullscrn ? QRectF(0, 0, canvasWidth, 1728)
                    : QRectF(QPointF(canvasWidth / 2 + rest.x() * kUnits - size.width() / 2,
                                     960 - rest.y() * kUnits - size.height() / 2),
                             size);
}

void TargetObjectsController::PlaceFrame() {
  const QRectF panel = Panel();
  UiTouch->SetPosition(panel.topLeft());
  UiTouch->SetWidth(panel.width());
  UiTouch->SetHeight(panel.height());
  const bool framed = Course() && !IsFullscrn && mode_ != Mode::Portrait;
  const auto set = [](Placement& piece, bool shown, const QRectF& box) {
    piece.SetVisible(shown);
    piece.SetPosition(box.topLeft());
    piece.SetWidth(box.width());
    piece.SetHeight(box.height());
  };
  set(*leftBg, framed, QRectF(0, 0, canvasWidth, panel.top()));
  set(*rightBg, framed, QRectF(0, panel.bottom(), canvasWidth, 1920 - panel.bottom()));
  set(*topBg, framed && mode_ == Mode::Left,
      QRectF(panel.right(), panel.top(), canvasWidth - panel.right(), panel.height()));
  set(*topRightbg, framed && mode_ == Mode::Right, QRectF(0, panel.top(), panel.left(), panel.height()));
  gameBgImg->SetSource(framed ? QStringLiteral("landscapeBg") : QStringLiteral("portraitBg"));
  FullScrn->SetSource(IsFullscrn ? QStringLiteral("FullScrnOut")
                      : Course() ? QStringLiteral("fullScrHatchCover")
                                 : QStringLiteral("FullscrnIn"));
}

void TargetObjectsController::RecordRest() {
  MinWidth = SearchArea->scale.x();
  restPhoto_ = PhotoBounds();
  SetGameTouchArea();
}

void TargetObjectsController::SetGameTouchArea() {
  const QRectF photo = PhotoBounds();
  QSizeF size = photo.size();
  // In the normal views a straight photo gives the touch rectangle the panel's height, and a turned one
  // the canvas's width (the panel's size at the first frame), each at the photo's proportions. Full
  // screen takes the photo's bounds, which its panel's shape matches.
  if (!IsFullscrn && !photo.isEmpty()) {
    const double turn = std::fmod(std::abs(SearchArea->rotation), 180);
    const double across = canvasWidth / kUnits, tall = kPanelHeight / kUnits;
    const double fit = Course() ? kCourseTouchFit : 1;
    if (turn == 0)
      size = QSizeF(fit * tall * photo.width() / photo.height(), fit * tall);
    else if (turn == 90)
      size = QSizeF(across, across * photo.height() / photo.width());
  }
  UITouchRect = QRectF(photo.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF TargetObjectsController::PhotoBounds() const {
  if (!SearchArea) return {};
  const QSizeF size = SearchArea->spriteSize;
  const QRectF sprite(-size.width() / 2, -size.height() / 2, size.width(), size.height());
  return SearchArea->LocalTransform().mapRect(sprite);
}

void TargetObjectsController::Follow() {
  photo->Follow(*SearchArea, PhotoView::PictureUrl(SearchArea->sprite));
  // Markers stand upright for the player whatever the photo's turn.
  const double turn = mode_ == Mode::Left ? -90 : mode_ == Mode::Right ? 90 : 0;
  photo->SetMarkerTurn(turn - SearchArea->rotation);
  Q_EMIT viewChanged();
}

void TargetObjectsController::PlaceItems() {
  namespace pi = play_items;
  const int view = pi::View(int(mode_), IsFullscrn);
  // Each item's places on Volumes 1 and 2, and in the course's frame.
  const std::tuple<Placement*, const PlayItem*, const PlayItem*> items[] = {
      {rectofskip, &pi::skip, &pi::courseSkip},
      {rectofhint, &pi::hint, &pi::courseHint},
      {rectofattempt, &pi::attempts, &pi::courseAttempts},
      {rectofquecount, &pi::questionCount, &pi::courseQuestionCount},
      {rectofdefectitem, &pi::defects, &pi::courseDefects},
      {rectoffullscrn, &pi::fullScreen, &pi::courseFullScreen},
      {rectofcreditcount, &pi::creditCount, &pi::courseCreditCount},
      {rectofsetting, &pi::setting, &pi::setting},
      {rectofLead, &pi::lead, &pi::lead},
      {QuestionTimer, &pi::timer, &pi::courseTimer},
      {MusicToggle, &pi::music, &pi::music},
      {backItem, &pi::back, &pi::back},
      {titleItem, &pi::title, &pi::title},
      {freezeItem, &pi::freeze, &pi::freeze},
      {CommonTimer, &pi::none, &pi::CommonTimer},
      {infobtn, &pi::none, &pi::infobtn},
      {LevCredits, &pi::none, &pi::LevCredits},
      {LevRightCredits, &pi::none, &pi::LevRightCredits},
      {fullScrnTimer, &pi::none, &pi::fullScrnTimer},
      {timerTextBg, &pi::none, &pi::timerTextBg},
  };
  const bool course = Course();
  for (const auto& [place, item, courseItem] : items)
    pi::Place(*place, course ? *courseItem : *item, view, canvasWidth);
  PlaceZoomItem();
  PlaceScreenshotRoom();
}

void TargetObjectsController::PlaceZoomItem() {
  constexpr double size = 110, margin = 56, gap = 32;
  const QRectF panel = Panel();
  zoomItem->SetX(panel.right() - size - margin);
  zoomItem->SetY(IsFullscrn ? 420 : panel.top() + gap);
  zoomItem->SetWidth(size);
  zoomItem->SetHeight(size);
  zoomItem->SetRotation(play_items::Turn(play_items::View(int(mode_), IsFullscrn)));
  zoomItem->SetVisible(zoomable());
}

void TargetObjectsController::PlaceScreenshotRoom() {
  std::vector<QRectF> taken;
  for (const Placement* place :
       {rectofskip,        rectofhint,    rectofattempt, rectofquecount, rectofdefectitem, rectoffullscrn,
        rectofcreditcount, rectofsetting, rectofLead,    QuestionTimer,  MusicToggle,      backItem,
        titleItem,         freezeItem,    CommonTimer,   infobtn,        LevCredits,       LevRightCredits,
        fullScrnTimer,     timerTextBg,   zoomItem})
    if (place->visible()) taken.push_back(play_items::Covered(*place));
  // The photo at rest, and the edges of the bands around it, so that the buttons stand within one.
  if (SearchArea)
    taken.emplace_back(canvasWidth / 2 + restPhoto_.left() * kUnits, 960 - restPhoto_.bottom() * kUnits,
                       restPhoto_.width() * kUnits, restPhoto_.height() * kUnits);
  const QRectF panel = Panel();
  if (!IsFullscrn) taken.emplace_back(0, panel.top(), canvasWidth, 0);
  taken.emplace_back(0, panel.bottom(), canvasWidth, 0);
  const int view = play_items::View(int(mode_), IsFullscrn);
  const auto placeRoom = [&](Placement& room) {
    play_items::PlaceRoom(room, play_items::kScreenshotBox, view, canvasWidth, taken);
    // The course's upright frame on a phone has no band wide enough for them opened out. The opener
    // then stands in the play bar, clear of the photo and of the cards over it; opened, the pair
    // reaches over its neighbour there until it closes.
    if (!room.visible()) play_items::PlaceRoom(room, play_items::kScreenshotOpener, view, canvasWidth, taken);
  };
  placeRoom(*screenshotRoom);
  // Upright, a card spans the canvas's width: the buttons go to the shell's corner, which the cards
  // keep clear of. Turned, they keep their room while it lies beyond the cards' band, so that they
  // stand still as a card shows; else they take a room beyond the band.
  Placement& beside = *screenshotRoomBesideCards;
  const QRectF band = play_items::CardBand(canvasWidth);
  if (play_items::Turn(view) == 0) {
    beside.SetVisible(false);
  } else if (!play_items::Covered(*screenshotRoom).intersects(band)) {
    beside.SetX(screenshotRoom->x());
    beside.SetY(screenshotRoom->y());
    beside.SetWidth(screenshotRoom->width());
    beside.SetHeight(screenshotRoom->height());
    beside.SetRotation(screenshotRoom->rotation());
    beside.SetVisible(screenshotRoom->visible());
  } else {
    taken.push_back(band);
    placeRoom(beside);
  }
}

void TargetObjectsController::RotateImage() {
  if (!gc_ || gc_->ReadyPanel->active()) {
    PlaceItems();
    PlaceFrame();
    Follow();
    return;
  }
  switch (context_.device.orientationValue()) {
    case Device::LandscapeLeft:
      mode_ = Mode::Left;
      doi = 1;
      Landsval = 1;
      gc_->QuestionRotationMode = 1;
      gc_->OnLanscapeLeftMode();
      break;
    case Device::LandscapeRight:
      mode_ = Mode::Right;
      doi = 1;
      Landsval = 2;
      gc_->QuestionRotationMode = 2;
      gc_->OnLanscapeRighttMode();
      break;
    case Device::Portrait:
    case Device::PortraitUpsideDown:
      mode_ = Mode::Portrait;
      doi = 2;
      gc_->QuestionRotationMode = 0;
      gc_->OnPortraitMode();
      break;
    default:
      break;  // flat or unknown: the last layout again
  }
  PlacePhoto();
  // An open zoom view follows the device.
  if (IsZoomInOpen && !imgRef.isEmpty()) ZoomIn(imgRef);
}

void TargetObjectsController::ZoomIn(const QString& picture) {
  if (!zoomView.show || picture.isEmpty()) return;
  imgRef = picture;
  IsZoomInOpen = true;
  // The picture stands as the photo does in the view: a landscape photo lies across a portrait
  // screen, a portrait one across a landscape screen, at the scale that fits it across.
  const bool wide = View.value(_questionIndex) == 1;
  qreal rotation = 0, scale = 1;
  if (doi == 1 && Landsval == 1) {
    if (!wide) rotation = 90, scale = -0.625;
  } else if (doi == 1) {
    if (wide)
      scale = -1;
    else
      rotation = 90, scale = 0.625;
  } else if (wide) {
    rotation = 90, scale = 0.625;
  }
  zoomView.show(picture, rotation, scale);
}

void TargetObjectsController::FullScreen() {
  IsFullscrn = !IsFullscrn;
  RotateImage();
}

QPointF TargetObjectsController::ToWorld(QPointF canvas) const {
  return {(canvas.x() - canvasWidth / 2) / kUnits, (960 - canvas.y()) / kUnits};
}

}  // namespace km
