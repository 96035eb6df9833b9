#pragma once
// The event a level scene sends the learning server when the app goes out of the player's sight:
// which course, quiz and question were on screen. Nothing waits for its answer.

#include <QString>
#include <functional>
#include <string>

#include "platform/behaviour.h"

namespace km {

class Http;
class LevelInPlay;
class Session;
class Tuning;

/// The event's body, its fields in the order they are sent.
struct Analytics_JSONAPI {
  QString course_ref, quiz_ref, question_ref, event_action, event_category, event_label, tokenid;

  std::string ToJson() const;
};

class Analytics : public Behaviour {
  Q_OBJECT

 public:
  static constexpr double kTimeout = 120;

  struct Needs {
    Http& http;
    QString server;  // base address, ending with "/"
    const Session& session;
    const Tuning& tuning;
    const LevelInPlay& level;
    /// The number of the question on screen; empty where none is.
    std::function<QString()> question;
  };
  /// A part of the level scene `parent`: it ends with the scene, and so does an event on its way.
  Analytics(Engine& engine, QObject* parent, Needs needs);

  /// The event of the app going out of sight now.
  Analytics_JSONAPI OfftrayData() const;

 protected:
  /// Losing focus sends the event; regaining it does nothing.
  void OnFocus(bool focused) override;

 private:
  Routine Analytics_API(std::string body);

  Needs needs_;
};

}  // namespace km
