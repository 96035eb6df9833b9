/*
 * Compares the installed version with the latest one named in the session and tells the player to
 * update, signing them out when the update is forced or its deadline has passed. Time, network
 * state and download page come from the world object passed in. An unreadable version counts as no
 * update and an unreadable deadline as not passed. Both update prompts share one panel, so the
 * later call decides its text.
 */
#include "home/update_prompts.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/device_info.h"
#include "state/session.h"
#include "state/sound_manager.h"

namespace km {

UpdatePrompts::UpdatePrompts(const Session& session, World world, QObject* parent)
    : QObject(parent), session_(session), world_(std::move(world)) {}

std::optional<QList<int>> UpdatePrompts::ParseVersion(const QString& text) {
  // Two to four parts are accepted: "1.2.10" gives 1, 2, 10, while "3" and "1.2b" give nothing.
  // Nine digits at most keep each part within an int.
  static const QRegularExpression shape(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){1,3}$"));
  if (!shape.match(text).hasMatch()) return std::nullopt;
  QList<int> parts;
  for (const QString& part : text.split(QLatin1Char('.'))) parts.append(part.toInt());
  return parts;
}

std::optional<QDate> UpdatePrompts::ParseDeadline(const QString& text) {
  static const QRegularExpression shape(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
  if (!shape.match(text).hasMatch()) return std::nullopt;
  const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
  // The pattern checks only the digits' layout; a 31st of February passes it and is rejected here.
  if (!date.isValid()) return std::nullopt;
  return date;
}

bool UpdatePrompts::CheckIfNewUpdateAvailable() const {
  const auto latest = ParseVersion(session_.AppVersion);
  const auto own = ParseVersion(session_.ApplicationVersion);
  if (!latest || !own) return false;
  // A part one text lacks counts lower than any value of it: 1.2.0 is newer than 1.2.
  return std::lexicographical_compare(own->begin(), own->end(), latest->begin(), latest->end());
}

bool UpdatePrompts::CheckIfOptionalUpdateDateExpired() const {
  const auto day = ParseDeadline(session_.AppUpateTillDate);
  if (!day) return false;
  // The limit is the start of the named day in UTC: with a deadline on the 15th, one minute before
  // midnight on the 14th is in time and one minute after it is expired.
  return world_.now().toUTC() > QDateTime(*day, QTime(0, 0), Qt::UTC);
}

QString UpdatePrompts::Deadline() const {
  const auto day = ParseDeadline(session_.AppUpateTillDate);
  // The month name follows the default locale, though the input format is fixed.
  return day ? QLocale().toString(*day, QStringLiteral("dd MMMM yyyy")) : QString();
}

QString UpdatePrompts::OptionalText() const {
  QString text = QStringLiteral(
      "New version of Keelmark app now available. Please update your app for better experience.");
  // Without a readable deadline there is no last day to name.
  const QString deadline = Deadline();
  if (!deadline.isEmpty())
    text += QStringLiteral(" You can still be able to acess the older version of app till ") + deadline +
            QStringLiteral(".");
  return text;
}

void UpdatePrompts::IsApplicationUpdated() {
  if (!world_.online() || !CheckIfNewUpdateAvailable()) return;
  // The order matters. For a forced update the second call returns at once and the first text
  // stands. For an optional one it writes the same text again, or, past the deadline, replaces it
  // with the out-of-support text and asks for a sign-out.
  ShowNewAppUpdatePanel();
  ShowNewAppUpdateReminderPanel();
}

void UpdatePrompts::ShowNewAppUpdatePanel() {
  if (session_.AppForceUpdate) {
    // A forced update offers no cancel button. The other paths show it again, since the panel is
    // reused.
    NewAppUpdatePanelCancelButton->SetVisible(false);
    NewAppUpdatePanelText->SetText(QStringLiteral(
        "New version of Keelmark app now available. Please update your app for better experience."));
    Q_EMIT signOutRequested();
  } else {
    NewAppUpdatePanelText->SetText(OptionalText());
    NewAppUpdatePanelCancelButton->SetVisible(true);
  }
  NewAppUpdatePanel->Show();
}

void UpdatePrompts::ShowNewAppUpdateReminderPanel() {
  // The checks are repeated because this method is public in use beyond the full check's own
  // guard.
  if (session_.AppForceUpdate || !world_.online() || !CheckIfNewUpdateAvailable()) return;
  NewAppUpdatePanelCancelButton->SetVisible(true);
  if (CheckIfOptionalUpdateDateExpired()) {
    // The date cannot be blank here: expiry is true only if the same text parsed as a deadline.
    NewAppUpdatePanelText->SetText(QStringLiteral("This version of Keelmark app went out of support on ") +
                                   Deadline() +
                                   QStringLiteral(". Please update your app to the latest version to "
                                                  "continue playing the game."));
    NewAppUpdatePanel->Show();
    Q_EMIT signOutRequested();
    return;
  }
  NewAppUpdatePanelText->SetText(OptionalText());
  NewAppUpdatePanel->Show();
}

void UpdatePrompts::OpenAppUpdate() {
  NewAppUpdatePanel->Hide();
  device_info::OpenUrl(world_.downloadPage);
}

void UpdatePrompts::ShowAppUpdatedPanel() {
  // The mark is cleared in every case, so it holds the notice back only once.
  const bool background = takeBackgroundLogin && takeBackgroundLogin();
  if (background) return;
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  AppUpdatedPanel->Show();
}

void UpdatePrompts::HideAppUpdationPanel() {
  // Keeps the click sound from playing when there is nothing to close.
  if (!AppUpdatedPanel->active()) return;
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  AppUpdatedPanel->Hide();
}

}  // namespace km
