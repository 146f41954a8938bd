// One music stream and any number of overlapping effects. Paths are as in Files.h; a missing file is reported and
// skipped. Without a sound device everything works, silently: the music's position then follows the Clock. The
// device's life (SoundDevice.h) never holds the game: a device that comes late, or again after it was lost, takes the
// music up at its place.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "io/SoundDevice.h"

namespace Audio {

/// Opens the sound device, waiting a second at most, or says once that there is none for now.
void open();
/// The same through the driver that `choose` makes of the machine's; for tests.
using DriverChoice = std::function<std::unique_ptr<SoundDevice::Driver>(std::unique_ptr<SoundDevice::Driver>)>;
void open(const DriverChoice& choose);
/// Once a frame: takes a device that has opened since, and notices one that was lost (said in one line), to be
/// opened again once a sound server answers.
void poll();
/// The sound driver that open() chose; empty without a device.
const std::string& getDriverName();
/// The device's buffer, in frames; 0 without a device. When the mixer's thread has been kept from the device's pace
/// so long that the sound dropped out (BufferNeed.h), since the device opened, the next track starts on a device whose
/// buffer outlasts the longest delay seen.
int getBufferFrames();
/// How often the device's mixer has come later than its pace allows since the device opened, and the latest, in
/// seconds; for measurements.
struct Lateness {
    int buffers = 0;
    double longest = 0;
};
Lateness getLateness();
/// Waits half a second at most: a device that a stalled sound server keeps from closing is left open, and none opens
/// again until it has closed.
void close();

void playMusic(const std::string& path, bool loop = false);
/// Spares playMusic() the reading of this file.
void preloadMusic(const std::string& path);
void stopMusic();
void pauseMusic();
/// Does nothing after stopMusic().
void resumeMusic();
/// False while paused and after the end.
bool isMusicPlaying();
/// The track that is playing or paused; empty when there is none.
const std::string& getMusicPath();
/// In seconds.
double getMusicPosition();
void setMusicPosition(double seconds);
/// Where the music is heard now, in seconds: what has been mixed, less the last buffer and the sound server's queue and
/// its output's latency where a server says them, else less the device's buffer. Until the device has taken the
/// track's first buffer (or the first after a seek) it stays where the track starts. Empty without a sound device,
/// while no music plays and once the device has taken nothing for half a second.
std::optional<double> getMusicHeardPosition();
/// From 0 to 1; kept between tracks.
float getMusicVolume();
void setMusicVolume(float volume);

/// The result names this playing for stopEffect().
int playEffect(const std::string& path, bool loop = false);
void preloadEffect(const std::string& path);
void stopEffect(int id);
void stopAllEffects();
float getEffectsVolume();
void setEffectsVolume(float volume);
/// How often the effect has been started since launch.
int getPlayCount(const std::string& path);

}  // namespace Audio
