#pragma once
// The player record: a snapshot of the user's session, tuning and progress written at sign-out to the
// user's encrypted player file, and the three restores that put it back.

#include <QString>
#include <functional>
#include <optional>

#include "platform/json.h"

namespace km {

class Disk;
class EncryptionDecryption;
class KeyValueStore;
class LevelInPlay;
class Progress;
class Session;
class Tuning;

/// The saved record, its members in their order in the file.
class Playerdata {
 public:
  /// The record of what the state and the store hold now.
  static Playerdata Snapshot(const KeyValueStore& store, const Session& session, const Tuning& tuning,
                             const Progress& progress, const LevelInPlay& level);
  /// Nothing when `text` is not a record.
  static std::optional<Playerdata> Parse(const std::string& text);

  const Json& Members() const { return members_; }
  bool Has(const char* member) const { return members_.contains(member); }

 private:
  Json members_ = Json::object();
};

/// Writes the player file at sign-out and restores from it at the next sign-in.
class PlayerRecord {
 public:
  /// `credentialPlain` turns a password kept in the credential cipher's form into plain text, and
  /// gives nothing for any other text.
  PlayerRecord(KeyValueStore& store, Disk& disk, Session& session, Tuning& tuning, Progress& progress,
               LevelInPlay& level, QString dataDir,
               std::function<std::optional<QString>(const QString&)> credentialPlain);

  /// Recognises the credential cipher's form by its IV part and decrypts it.
  static std::function<std::optional<QString>(const QString&)> CredentialPlain(
      const EncryptionDecryption& cipher);

  QString Path() const;

  /// Writes the record, then clears the store but for the three sound and vibration switches.
  /// False when the record could not be written (the store is cleared all the same).
  bool Makefileofplayerprefs();
  void GetPasswordToken();
  void GetDataOfPlayerPrefs();
  void GetDataAfterlogin();

  /// Called when the screenshot buttons are to be hidden at sign-out.
  std::function<void()> onScreenshotsHidden;

 private:
  std::optional<Playerdata> Read();
  void Restore(const Playerdata& record, bool online);
  QString PlainPassword(const QString& stored) const;

  KeyValueStore& store_;
  Disk& disk_;
  Session& session_;
  Tuning& tuning_;
  Progress& progress_;
  LevelInPlay& level_;
  QString dataDir_;
  std::function<std::optional<QString>(const QString&)> credentialPlain_;
};

}  // namespace km
