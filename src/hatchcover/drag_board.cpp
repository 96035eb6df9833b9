/*
 * Lays out one drag or hotspot question at a time on a fixed set of tags and slots, follows the
 * drag of a tag and judges the result. Reset copies a record into current, fills the widgets and
 * returns the question type; BeginDrag and Drop then move tags, and Judge reads the placements and
 * reports to the score. A placement is stored twice, in the tag's slot_ and the slot's held_, and
 * the two have to change together. DragCount follows the tags lying on slots and drives the submit
 * button through enableSubmit.
 */
#include "hatchcover/drag_board.h"

#include "hatchcover/course_score.h"
#include "platform/node.h"

namespace km {
namespace {

constexpr double kCircleRadius = 0.7;  // a fingertip on a full-size picture, for a circle drawn without one

/// A picture's number in diagnostic mode: the last three characters of its name, without the type.
QString PictureNumber(const QString& picture) {
  // Takes the part after the last slash, then what stands before the last dot: "a/pic_012.png"
  // gives "pic_012" and then "012". A dot at the very start does not count, and a name shorter
  // than three characters comes back whole.
  const QString name = picture.section(QLatin1Char('/'), -1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot > 0 ? name.left(dot) : name).right(3);
}

}  // namespace

DragBoard::DragBoard(CourseScore& score, QObject* parent) : QObject(parent), score_(score) {
  for (int k = 0; k < kTags; ++k) {
    tags.append(new SingleTagDrag(this));
    slots.append(new DropContainer(this));
  }
}

void DragBoard::Hide() {
  for (Panel* p : {singleTagPanel, multiTagPanel, multiHotsPot, singleImgMultiTextpanel}) p->SetActive(false);
}

void DragBoard::Tags(const QStringList& texts, bool highlights) {
  for (int i = 0; i < tags.size(); ++i) {
    SingleTagDrag* tag = tags[i];
    // Going home first cuts the links left from the last question. Tags past the end of texts are
    // hidden and get an empty text, which value() returns out of range.
    Home(tag);
    tag->SetVisible(i < texts.size());
    tag->SetDragText(texts.value(i));
    tag->SetDragNumber(i);
    tag->SetDropimgEnabled(highlights);
    tag->SetMark({});
  }
}

void DragBoard::Slot(int k, const QString& picture, const QString& text, bool diagnostic) {
  DropContainer* slot = slots[k];
  slot->SetVisible(true);
  slot->picture->SetSource(picture);
  slot->number->SetText(diagnostic ? PictureNumber(picture) : QString());
  slot->zoom->SetVisible(true);
  // Drop compares dropText with the tag, while answerText is what judging shows. Reset overrides
  // the zoom, answer text or number for some types, so those lines have to follow this call.
  slot->SetDropText(text);
  slot->SetAnswerText(text);
  slot->SetImageNum(k);
}

int DragBoard::Reset(const HatchCoverQueData& data, int index, bool diagnostic) {
  Hide();
  DragCount = 0;
  SetArrow({});
  SetHotspotGroup({});
  for (DropContainer* slot : slots) {
    // Only the slot's side of the link is cut here. The tag's side follows when Tags calls Home,
    // where Vacate finds held_ already empty and clears slot_ alone.
    slot->held_ = nullptr;
    slot->SetVisible(false);
    slot->SetLit(false);
    slot->SetMark({});
    slot->SetMarkText({});
    slot->SetAnswerShown(false);
    slot->zoom->SetVisible(false);
    Q_EMIT slot->changed();
  }
  current = data.QueData.value(index);
  const QString firstPicture = data.QueImages.value(index).queSprites.value(0);
  SingleImageMultiDragImage->SetSource(firstPicture);
  SetPictureSize(measure && !firstPicture.isEmpty() ? measure(firstPicture) : QSizeF());
  shImageNum->SetText(diagnostic ? PictureNumber(firstPicture) : QString());
  if (const auto* q = std::get_if<HatchCoverQueData::SingleDragQueData>(&current)) {
    singleTagPanel->SetActive(true);
    Tags({q->textTobeDetect}, true);
    for (int k = 0; k < q->imagentext.size() && k < slots.size(); ++k)
      Slot(k, q->imagentext[k].queImage, q->imagentext[k].textOfImages, diagnostic);
    return 5;
  }
  if (const auto* q = std::get_if<HatchCoverQueData::MultiDragQueData>(&current)) {
    multiTagPanel->SetActive(true);
    Tags(q->textTobeDetect, true);
    for (int k = 0; k < q->imagentext.size() && k < slots.size(); ++k)
      Slot(k, q->imagentext[k].queImage, q->imagentext[k].textOfImages, diagnostic);
    return 6;
  }
  if (const auto* q = std::get_if<HatchCoverQueData::MultiHotspot>(&current)) {
    multiHotsPot->SetActive(true);
    // The tags carry the shuffled texts while the circles below keep the order of textTobeDetect.
    // With highlights off, a drag lights up no slot.
    Tags(q->textAfterShuffle, false);
    const HatchCoverQueData::HotsPot* group = data.HotspotFor(q->ques_id);
    SetHotspotGroup(group ? group->ques_id : QString());
    const int circles = group && group->hotspotParent ? int(group->hotspotParent->children().size()) : 0;
    for (int k = 0; k < circles && k < slots.size(); ++k) {
      const QString text = q->textTobeDetect.value(k);
      Slot(k, {}, text, false);
      slots[k]->zoom->SetVisible(false);
      // The circle's place and size on the picture, in its units.
      const Node& circle = *group->hotspotParent->children()[size_t(k)];
      const double radius = circle.shapes.empty() ? kCircleRadius : circle.shapes.front().radius;
      slots[k]->place->SetPosition(circle.position);
      // The radius is doubled to a full width and height: the fallback of 0.7 gives 1.4.
      slots[k]->place->SetWidth(2 * radius);
      slots[k]->place->SetHeight(2 * radius);
      // Replaces the plain text set by Slot. The number is the tag's place in the shuffled list
      // counted from one, so a text at index 2 reads "3: text", the number SetResultOfMultiHotsPot
      // shows for that tag.
      slots[k]->SetAnswerText(QStringLiteral("%1: %2").arg(q->textAfterShuffle.indexOf(text) + 1).arg(text));
    }
    return 7;
  }
  if (const auto* q = std::get_if<HatchCoverQueData::SingleHotspotMultiText>(&current)) {
    singleImgMultiTextpanel->SetActive(true);
    if (const int a = q->quesType == 8 ? data.ArrowFor(q->ques_Id) : -1; a >= 0) {
      arrowPlace->SetPosition(data.queArrows[a]->position);
      arrowPlace->SetRotation(data.queArrows[a]->rotation);
      SetArrow(q->ques_Id);
    }
    Tags(q->TextAfterShuffle, true);
    // correctOption counts from one, so option 3 is options[2]. The match is made by text, so the
    // shuffle of the tags does not matter.
    const QString right = q->options.value(q->correctOption - 1);
    Slot(0, firstPicture, right, false);
    slots[0]->zoom->SetVisible(false);
    slots[0]->SetImageNum(q->correctOption);
    return q->quesType;
  }
  Tags({}, false);
  // std::get throws for an alternative not handled above, so a new kind of record needs its own
  // branch before this.
  return std::get<HatchCoverQueData::QueDataOfDefects>(current).quesType;
}

void DragBoard::Home(SingleTagDrag* tag) {
  Vacate(tag);
  tag->SetDragging(false);
  tag->SetPlaced(false);
  tag->SetMatched(false);
}

void DragBoard::Vacate(SingleTagDrag* tag) {
  if (!tag->slot_) return;
  // A slot that was already emptied, as in Reset, is left alone and sends no signal.
  if (tag->slot_->held_ == tag) {
    tag->slot_->held_ = nullptr;
    Q_EMIT tag->slot_->changed();
  }
  tag->slot_ = nullptr;
  Q_EMIT tag->changed();
}

void DragBoard::BeginDrag(SingleTagDrag* tag) {
  if (!tag || !tags.contains(tag) || !tag->visible() || (live && !live())) return;
  for (SingleTagDrag* other : tags)
    if (other->isDragging()) return;  // one finger, one tag
  // The tag keeps its slot during the drag; Drop uses this flag to tell whether DragCount has to
  // change.
  tag->isDraggingFromParent = tag->slot_ == nullptr;
  tag->SetDragging(true);
  if (tag->isDropimgEnabled())
    for (DropContainer* slot : slots) slot->SetLit(slot->visible());
}

// Tray to slot adds one to DragCount, slot to nowhere takes one off, and the other two ways leave
// it. With two tags placed, dragging one out gives 1 and submit stays on; dragging out the other
// gives 0 and turns it off.
void DragBoard::Drop(SingleTagDrag* tag, DropContainer* slot) {
  if (!tag || !tag->isDragging()) return;
  for (DropContainer* s : slots) s->SetLit(false);
  const bool accept = slot && slots.contains(slot) && slot->visible() && (!live || live()) &&
                      (!slot->held_ || slot->held_ == tag);
  if (!accept) {
    // Nowhere, or a slot that holds another tag: that tag stays, this one goes home.
    const bool fromSlot = !tag->isDraggingFromParent;
    Home(tag);
    if (fromSlot) --DragCount;
    if (enableSubmit) enableSubmit(DragCount > 0);
    return;
  }
  if (tag->isDraggingFromParent) ++DragCount;
  // The old slot has to be released before slot_ is overwritten, or it would go on holding the
  // tag. This also covers a tag put back on its own slot.
  Vacate(tag);
  tag->slot_ = slot;
  slot->held_ = tag;
  tag->SetDragging(false);
  tag->SetPlaced(true);
  // Compared by text, not by number, so two tags with equal texts fit each other's slots.
  tag->SetMatched(tag->dragText() == slot->dropText());
  if (std::holds_alternative<HatchCoverQueData::SingleDragQueData>(current))
    SelectedDropNum = slot->ImageNum();
  Q_EMIT tag->changed();
  Q_EMIT slot->changed();
  if (enableSubmit) enableSubmit(true);
}

void DragBoard::CancelDrag() {
  for (SingleTagDrag* tag : tags)
    if (tag->isDragging()) Drop(tag, nullptr);
}

bool DragBoard::Judge() {
  // A tag still in the air goes home first and counts as not placed, even when it was lifted from
  // a slot.
  CancelDrag();
  // The case numbers are the positions of the alternatives in Record. Each function below reads
  // its own type, or relies on it, so a new order there has to be followed here.
  switch (current.index()) {
    case 0:
      SetResultOfSingleDrag();
      return true;
    case 1:
      SetResultOfMultiDrag();
      return true;
    case 2:
      SetResultOfMultiHotsPot();
      return true;
    case 3:
      SetResultOfMultiOptions();
      return true;
    default:
      return false;
  }
}

void DragBoard::SetResultOfSingleDrag() {
  const auto& q = std::get<HatchCoverQueData::SingleDragQueData>(current);
  SingleTagDrag* tag = tags[0];
  tag->SetVisible(false);
  for (DropContainer* slot : slots) slot->zoom->SetVisible(false);
  DropContainer* chosen = tag->slot_;
  const bool right = chosen && tag->isMatched();
  if (chosen) {
    chosen->SetMark(right ? QStringLiteral("right") : QStringLiteral("wrong"));
    chosen->SetMarkText(right ? chosen->dropText() : QString());
  }
  // A wrong or missing choice also marks the slot where the tag belonged, with its text; the
  // wrongly chosen slot shows no text.
  if (!right) {
    DropContainer* home = slots.value(q.correctedSpritenum);
    home->SetMark(QStringLiteral("right"));
    home->SetMarkText(home->dropText());
  } else {
    score_.RightTag();
  }
  score_.Judged(right, 1);
}

void DragBoard::SetResultOfMultiDrag() {
  const auto& q = std::get<HatchCoverQueData::MultiDragQueData>(current);
  // The answers are all shown first, and the loop hides the one beside a matching tag. A slot left
  // empty therefore keeps its answer.
  for (int k = 0; k < q.imagentext.size(); ++k) slots[k]->SetAnswerShown(true);
  bool all = true;
  for (int i = 0; i < q.togetText.size() && i < tags.size(); ++i) {
    SingleTagDrag* tag = tags[i];
    slots[i]->zoom->SetVisible(false);
    if (DropContainer* slot = tag->slot_) {
      tag->SetVisible(false);
      slot->SetMark(tag->isMatched() ? QStringLiteral("right") : QStringLiteral("wrong"));
      slot->SetMarkText(tag->isMatched() ? slot->dropText() : tag->dragText());
      slot->SetAnswerShown(!tag->isMatched());
    }
    // A tag left in the tray counts as wrong: with three tags, two right and one unplaced,
    // RightTag runs twice and Judged gets false and 3.
    if (tag->slot_ && tag->isMatched())
      score_.RightTag();
    else
      all = false;
  }
  score_.Judged(all, int(q.togetText.size()));
}

void DragBoard::SetResultOfMultiHotsPot() {
  const auto& q = std::get<HatchCoverQueData::MultiHotspot>(current);
  for (DropContainer* slot : slots) {
    if (!slot->visible()) continue;
    // Circles start out wrong, so an empty one needs no case of its own; the loop over the tags
    // then overturns those that hold the right tag.
    slot->SetMark(QStringLiteral("wrong"));
    slot->SetAnswerShown(true);
    slot->SetMarkText(slot->held_ ? QString::number(slot->dragNum() + 1) : QString());
  }
  bool all = true;
  for (int i = 0; i < q.textTobeDetect.size() && i < tags.size(); ++i) {
    SingleTagDrag* tag = tags[i];
    const bool right = tag->slot_ && tag->isMatched();
    if (tag->slot_) tag->SetVisible(false);
    if (right) {
      tag->slot_->SetMark(QStringLiteral("right"));
      tag->slot_->SetAnswerShown(false);
      score_.RightTag();
    } else {
      all = false;
    }
    tag->SetMark(right ? QStringLiteral("right") : QStringLiteral("wrong"));
  }
  score_.Judged(all, int(q.textTobeDetect.size()));
}

void DragBoard::SetResultOfMultiOptions() {
  DropContainer* slot = slots[0];
  // This type uses a single slot, so the tag is found from the slot's side. An empty slot is
  // judged wrong.
  SingleTagDrag* tag = slot->held_;
  if (tag) tag->SetVisible(false);
  const bool right = tag && tag->isMatched();
  slot->SetMark(right ? QStringLiteral("right") : QStringLiteral("wrong"));
  slot->SetAnswerShown(true);
  if (right) score_.RightTag();
  score_.Judged(right, 1);
}

}  // namespace km
