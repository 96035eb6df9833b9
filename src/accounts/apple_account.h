#pragma once
// The Apple button's component: signs in with an Apple ID where the platform has a client, keeps the
// stored Apple identifier only while Apple still knows it, and lets the client answer once a frame.

#include <memory>

#include "platform/apple_sign_in.h"
#include "platform/behaviour.h"

namespace km {

class KeyValueStore;
class ProviderSignIn;

/// The Apple sign-in component, kept across scenes. Without a client (the desktop) it does nothing
/// and the Apple button is not offered.
class MainMenu : public Behaviour {
  Q_OBJECT

 public:
  MainMenu(Engine& engine, std::unique_ptr<AppleSignInClient> client, KeyValueStore& store,
           ProviderSignIn& um, QObject* parent);
  ~MainMenu() override;

  bool Offered() const { return client_ != nullptr; }
  /// The Apple button.
  void SignInWithAppleButtonPressed();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<AppleSignInClient> client_;
  KeyValueStore& store_;
  ProviderSignIn& um_;
};

}  // namespace km
