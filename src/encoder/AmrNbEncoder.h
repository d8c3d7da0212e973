#pragma once

#include <string>
#include <string_view>

// One of the eight AMR-NB speech modes.
struct AmrNbMode {
    int mode;       // libopencore-amrnb's mode number, MR475 .. MR122
    int bitrate;    // bit/s
    int frameBytes; // one 20 ms frame in the file, with its header byte
};

// The mode whose rate is nearest the asked bitrate (bit/s), as ffmpeg's own
// AMR-NB encoder chooses; 12200 gives MR122, 4750 MR475.
const AmrNbMode& amrNbModeFor(long bitrate);

// Size in bytes of an AMR-NB file of the given length in this mode: the
// file's magic line and one frame per started 20 ms. Without silence
// suppression every frame has the same size, so the size follows from the
// length alone.
long long amrNbFileSize(const AmrNbMode& mode, double seconds);

// Encodes 8 kHz mono signed 16-bit little-endian PCM into the frames of an
// AMR-NB file (the storage format that follows the "#!AMR\n" line) with
// libopencore-amrnb, at one fixed mode and without silence suppression.
class AmrNbEncoder {
public:
    static constexpr std::string_view FileMagic = "#!AMR\n";

    explicit AmrNbEncoder(const AmrNbMode& mode);
    ~AmrNbEncoder();
    AmrNbEncoder(const AmrNbEncoder&) = delete;
    AmrNbEncoder& operator=(const AmrNbEncoder&) = delete;

    // False when the library could not set up its encoder.
    bool ready() const { return m_state != nullptr; }

    // Takes the next PCM bytes, in pieces of any size, and returns the frames
    // completed by them.
    std::string encode(std::string_view pcm);
    // The last, unfinished frame, filled up with silence; empty when the PCM
    // ended on a frame boundary.
    std::string finish();

private:
    std::string encodeFrame(const char* pcmFrame);

    const AmrNbMode& m_mode;
    void* m_state = nullptr;
    std::string m_pending;
};
