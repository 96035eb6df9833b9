#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QHash>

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
  bool open = false;
  bool muted[kGroups] = {};
  bool paused[kGroups] = {};
  QHash<QString, Mix_Chunk*> chunks;
  Mix_Music* music = nullptr;
  QString musicFile;
  QByteArray musicBytes;  // SDL streams the music from these bytes while it plays

  static int Index(Group group) { return int(group); }

  Mix_Chunk* Chunk(const QString& file) {
    if (auto it = chunks.constFind(file); it != chunks.constEnd()) return *it;
    const auto bytes = ReadSound(file);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
    if (!chunk) LogWarning("cannot play " + file + ": " + Mix_GetError());
    chunks.insert(file, chunk);  // a file that failed is not read again
    return chunk;
  }

  /// Applies the group's mute and pause to its channels and, for music, to the music stream.
  void Apply(Group group) {
    const int volume = muted[Index(group)] ? 0 : MIX_MAX_VOLUME;
    for (int channel = First(group); channel <= Last(group); ++channel) {
      Mix_Volume(channel, volume);
      if (paused[Index(group)]) {
        Mix_Pause(channel);
      } else {
        Mix_Resume(channel);
      }
    }
    if (group != Group::Music) return;
    Mix_VolumeMusic(volume);
    if (paused[Index(Group::Music)]) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }

  void FreeMusic() {
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
    musicFile.clear();
    musicBytes.clear();
  }
};

Audio::Audio(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {
  // SDL must leave SIGINT and SIGTERM to the app.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) LogWarning("no OGG support: only WAV sounds play");
  state_->open = true;
  Mix_AllocateChannels(kChannels);
  for (Group group : {Group::Effects, Group::Music, Group::Countdown, Group::Shutter}) {
    Mix_GroupChannels(First(group), Last(group), Tag(group));
    state_->Apply(group);
  }
}

Audio::~Audio() {
  if (!state_->open) return;
  Mix_HaltChannel(-1);
  state_->FreeMusic();
  for (Mix_Chunk* chunk : std::as_const(state_->chunks)) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Available() const { return state_->open; }

void Audio::PlayOnce(const QString& file, Group group) {
  if (!state_->open) return;
  Mix_Chunk* chunk = state_->Chunk(file);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(Tag(group));
  if (channel < 0) {
    // Every channel of the group is busy: the oldest sound makes room.
    channel = Mix_GroupOldest(Tag(group));
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0 || Mix_PlayChannel(channel, chunk, 0) < 0) return;
  if (state_->paused[State::Index(group)]) Mix_Pause(channel);
}

void Audio::PlayMusic(const QString& file) {
  if (!state_->open) return;
  if (state_->music && state_->musicFile == file && Mix_PlayingMusic()) return;
  state_->FreeMusic();
  auto bytes = ReadSound(file);
  if (!bytes) return;
  state_->musicBytes = std::move(*bytes);
  state_->music =
      Mix_LoadMUS_RW(SDL_RWFromConstMem(state_->musicBytes.constData(), int(state_->musicBytes.size())), 1);
  if (!state_->music) {
    LogWarning("cannot play " + file + ": " + Mix_GetError());
    state_->musicBytes.clear();
    return;
  }
  state_->musicFile = file;
  if (Mix_PlayMusic(state_->music, -1) != 0) {
    LogWarning("cannot play " + file + ": " + Mix_GetError());
    return;
  }
  state_->Apply(Group::Music);
}

void Audio::StopMusic() {
  if (state_->open) state_->FreeMusic();
}

void Audio::Stop(Group group) {
  if (!state_->open) return;
  Mix_HaltGroup(Tag(group));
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
