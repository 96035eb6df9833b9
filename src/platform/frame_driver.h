#pragma once
// Drives the frame loop: from real time while playing, by hand in tests. QML animations run on the
// same game clock through an animation driver, so a test can play a minute of them in milliseconds.

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace km {

class Engine;
class Device;

class FrameDriver : public QObject {
  Q_OBJECT

 public:
  static constexpr double kFrame = 1.0 / 60.0;

  FrameDriver(Engine& engine, Device& device, QObject* parent = nullptr);
  ~FrameDriver() override;

  /// Steps frames from real time, about 60 a second.
  void StartRealTime();
  /// Steps frames of kFrame until `seconds` of game time have passed (at least one frame).
  void Advance(double seconds);
  /// One frame of `seconds`.
  void Frame(double seconds);

 private:
  class Animations;
  Engine& engine_;
  Device& device_;
  Animations* animations_;
  QTimer timer_;
  QElapsedTimer real_;
  double lastReal_ = 0;
};

}  // namespace km
