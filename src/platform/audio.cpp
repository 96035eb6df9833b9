#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QHash>

#include "platform/library_calls.h"
#include "platform/log.h"

namespace km {
namespace {

// The channels of each group, in the order of Audio::Group: 14 for effects, then two each for
// one-shots of the music group, the countdown and the shutter.
constexpr int kChannels = 20;
constexpr int kGroups = 4;
constexpr struct { int first, last; } kRanges[kGroups] = {{0, 13}, {14, 15}, {16, 17}, {18, 19}};

int Tag(Audio::Group group) { return int(group) + 1; }
int First(Audio::Group group) { return kRanges[int(group)].first; }
int Last(Audio::Group group) { return kRanges[int(group)].last; }

// SDL2_mixer and the decoders it brings are loaded with the first sound, not with the program: their
// dozens of libraries cost a cold start more than the first page itself.
#define KM_MIXER_CALLS(X) \
  X(SDL_SetHint)          \
  X(SDL_InitSubSystem)    \
  X(SDL_QuitSubSystem)    \
  X(SDL_GetError)         \
  X(SDL_RWFromConstMem)   \
  X(Mix_OpenAudio)        \
  X(Mix_CloseAudio)       \
  X(Mix_Init)             \
  X(Mix_Quit)             \
  X(Mix_AllocateChannels) \
  X(Mix_GroupChannels)    \
  X(Mix_GroupAvailable)   \
  X(Mix_GroupOldest)      \
  X(Mix_HaltChannel)      \
  X(Mix_HaltGroup)        \
  X(Mix_HaltMusic)        \
  X(Mix_PlayChannel)      \
  X(Mix_PlayMusic)        \
  X(Mix_PlayingMusic)     \
  X(Mix_PauseMusic)       \
  X(Mix_ResumeMusic)      \
  X(Mix_VolumeMusic)      \
  X(Mix_Volume)           \
  X(Mix_Pause)            \
  X(Mix_Resume)           \
  X(Mix_LoadWAV_RW)       \
  X(Mix_LoadMUS_RW)       \
  X(Mix_FreeChunk)        \
  X(Mix_FreeMusic)

// LoadMixer: the library's calls, or null when it cannot be loaded.
KM_LIBRARY(Mixer, LoadMixer, "libSDL2_mixer-2.0.so.0", KM_MIXER_CALLS, LogLevel::Warning, "no sound")

const Mixer* sdl = nullptr;  // set when the device opens; every call below runs only once it has

std::optional<QByteArray> ReadSound(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    LogWarning("no sound " + file);
    return std::nullopt;
  }
  return in.readAll();
}

}  // namespace

struct Audio::State {
  bool tried = false;  // the device is opened once, at the first call that needs it
  bool open = false;
  bool muted[kGroups] = {};
  bool paused[kGroups] = {};
  QHash<QString, Mix_Chunk*> chunks;
  Mix_Music* music = nullptr;
  QString musicFile;
  QByteArray musicBytes;  // SDL streams the music from these bytes while it plays

  static int Index(Group group) { return int(group); }

  /// Opens the device on first use; false when there is no sound.
  bool Ready();

  Mix_Chunk* Chunk(const QString& file) {
    if (auto it = chunks.constFind(file); it != chunks.constEnd()) return *it;
    const auto bytes = ReadSound(file);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk =
        sdl->Mix_LoadWAV_RW(sdl->SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
    if (!chunk) LogWarning("cannot play " + file + ": " + sdl->Mix_GetError());
    chunks.insert(file, chunk);  // a file that failed is not read again
    return chunk;
  }

  /// Applies the group's mute and pause to its channels and, for music, to the music stream.
  void Apply(Group group) {
    const int volume = muted[Index(group)] ? 0 : MIX_MAX_VOLUME;
    for (int channel = First(group); channel <= Last(group); ++channel) {
      sdl->Mix_Volume(channel, volume);
      if (paused[Index(group)]) {
        sdl->Mix_Pause(channel);
      } else {
        sdl->Mix_Resume(channel);
      }
    }
    if (group != Group::Music) return;
    sdl->Mix_VolumeMusic(volume);
    if (paused[Index(Group::Music)]) {
      sdl->Mix_PauseMusic();
    } else {
      sdl->Mix_ResumeMusic();
    }
  }

  void FreeMusic() {
    if (!music) return;
    sdl->Mix_HaltMusic();
    sdl->Mix_FreeMusic(music);
    music = nullptr;
    musicFile.clear();
    musicBytes.clear();
  }
};

Audio::Audio(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {}

bool Audio::State::Ready() {
  if (tried) return open;
  tried = true;
  sdl = LoadMixer();
  if (!sdl) return false;
  // SDL must leave SIGINT and SIGTERM to the app.
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("no sound: ") + sdl->SDL_GetError());
    return false;
  }
  if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no sound device: ") + sdl->Mix_GetError());
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if ((sdl->Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) LogWarning("no OGG support: only WAV sounds play");
  open = true;
  sdl->Mix_AllocateChannels(kChannels);
  for (Group group : {Group::Effects, Group::Music, Group::Countdown, Group::Shutter}) {
    sdl->Mix_GroupChannels(First(group), Last(group), Tag(group));
    Apply(group);
  }
  return true;
}

Audio::~Audio() {
  if (!state_->open) return;
  sdl->Mix_HaltChannel(-1);
  state_->FreeMusic();
  for (Mix_Chunk* chunk : std::as_const(state_->chunks)) {
    if (chunk) sdl->Mix_FreeChunk(chunk);
  }
  sdl->Mix_CloseAudio();
  sdl->Mix_Quit();
  sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Available() const { return state_->Ready(); }

void Audio::PlayOnce(const QString& file, Group group) {
  if (!state_->Ready()) return;
  Mix_Chunk* chunk = state_->Chunk(file);
  if (!chunk) return;
  int channel = sdl->Mix_GroupAvailable(Tag(group));
  if (channel < 0) {
    // Every channel of the group is busy: the oldest sound makes room.
    channel = sdl->Mix_GroupOldest(Tag(group));
    if (channel >= 0) sdl->Mix_HaltChannel(channel);
  }
  if (channel < 0 || sdl->Mix_PlayChannel(channel, chunk, 0) < 0) return;
  if (state_->paused[State::Index(group)]) sdl->Mix_Pause(channel);
}

void Audio::PlayMusic(const QString& file) {
  if (!state_->Ready()) return;
  if (state_->music && state_->musicFile == file && sdl->Mix_PlayingMusic()) return;
  state_->FreeMusic();
  auto bytes = ReadSound(file);
  if (!bytes) return;
  state_->musicBytes = std::move(*bytes);
  state_->music = sdl->Mix_LoadMUS_RW(
      sdl->SDL_RWFromConstMem(state_->musicBytes.constData(), int(state_->musicBytes.size())), 1);
  if (!state_->music) {
    LogWarning("cannot play " + file + ": " + sdl->Mix_GetError());
    state_->musicBytes.clear();
    return;
  }
  state_->musicFile = file;
  if (sdl->Mix_PlayMusic(state_->music, -1) != 0) {
    LogWarning("cannot play " + file + ": " + sdl->Mix_GetError());
    return;
  }
  state_->Apply(Group::Music);
}

void Audio::StopMusic() {
  if (state_->open) state_->FreeMusic();
}

void Audio::Stop(Group group) {
  if (!state_->open) return;
  sdl->Mix_HaltGroup(Tag(group));
  if (group == Group::Music) state_->FreeMusic();
}

void Audio::SetMuted(Group group, bool muted) {
  state_->muted[State::Index(group)] = muted;
  if (state_->open) state_->Apply(group);
}

bool Audio::Muted(Group group) const { return state_->muted[State::Index(group)]; }

void Audio::SetPaused(Group group, bool paused) {
  state_->paused[State::Index(group)] = paused;
  if (state_->open) state_->Apply(group);
}

bool Audio::Paused(Group group) const { return state_->paused[State::Index(group)]; }

}  // namespace km
