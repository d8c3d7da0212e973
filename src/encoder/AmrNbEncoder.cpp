/*
 * Wraps libopencore-amrnb's encoder. It picks a mode by nearest bitrate, predicts a file's size
 * from its length, and turns a PCM stream into AMR-NB frames. encode keeps partial frames in
 * m_pending across calls and encodes each complete 320-byte frame. finish flushes the remainder
 * and belongs after the last encode. The library state is created in the constructor and released
 * in the destructor.
 */
#include "encoder/AmrNbEncoder.h"

#include <opencore-amrnb/interf_enc.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int SamplesPerFrame = 160; // 20 ms at 8 kHz
constexpr size_t PcmFrameBytes = SamplesPerFrame * 2;
// The largest frame, MR122 with its header byte, and room to spare.
constexpr size_t LargestFrame = 64;

const std::array<AmrNbMode, 8>& modes()
{
    static const std::array<AmrNbMode, 8> table{{
        {MR475, 4750, 13},
        {MR515, 5150, 14},
        {MR59, 5900, 16},
        {MR67, 6700, 18},
        {MR74, 7400, 20},
        {MR795, 7950, 21},
        {MR102, 10200, 27},
        {MR122, 12200, 32},
    }};
    return table;
}

} // namespace

const AmrNbMode& amrNbModeFor(long bitrate)
{
    const AmrNbMode* nearest = &modes().front();
    for (const AmrNbMode& mode : modes()) {
        // The strict comparison keeps the lower mode on a tie: 7675 lies 275 from both 7400 and
        // 7950, and gives MR74.
        if (std::labs(mode.bitrate - bitrate) < std::labs(nearest->bitrate - bitrate))
            nearest = &mode;
    }
    return *nearest;
}

long long amrNbFileSize(const AmrNbMode& mode, double seconds)
{
    // The small offset keeps an exact multiple of 20 ms from gaining a frame: 1.0 s gives 50
    // frames and 1.01 s gives 51. In MR122, 1 s is 6 + 50 * 32 = 1606 bytes.
    const long long frames = seconds > 0 ? static_cast<long long>(std::ceil(seconds * 50 - 1e-9)) : 0;
    return static_cast<long long>(AmrNbEncoder::FileMagic.size()) + frames * mode.frameBytes;
}

// m_mode is held by reference; amrNbModeFor returns entries of a static table, which outlive every
// encoder.
AmrNbEncoder::AmrNbEncoder(const AmrNbMode& mode)
    : m_mode(mode)
    , m_state(Encoder_Interface_init(0))
{
}

AmrNbEncoder::~AmrNbEncoder()
{
    if (m_state)
        Encoder_Interface_exit(m_state);
}

std::string AmrNbEncoder::encode(std::string_view pcm)
{
    m_pending.append(pcm);
    std::string frames;
    size_t used = 0;
    // Whole frames are encoded from the front; at most 319 bytes are left for the next call.
    for (; m_pending.size() - used >= PcmFrameBytes; used += PcmFrameBytes)
        frames += encodeFrame(m_pending.data() + used);
    m_pending.erase(0, used);
    return frames;
}

std::string AmrNbEncoder::finish()
{
    if (m_pending.empty())
        return {};
    // Zero bytes are silence in signed PCM, so the last frame is padded with quiet rather than
    // noise.
    m_pending.resize(PcmFrameBytes, '\0');
    std::string frame = encodeFrame(m_pending.data());
    m_pending.clear();
    return frame;
}

std::string AmrNbEncoder::encodeFrame(const char* pcmFrame)
{
    std::array<short, SamplesPerFrame> speech{};
    for (int i = 0; i < SamplesPerFrame; ++i) {
        const auto low = static_cast<uint8_t>(pcmFrame[2 * i]);
        const auto high = static_cast<uint8_t>(pcmFrame[2 * i + 1]);
        // Each sample is two bytes, low byte first, read as a signed 16-bit value.
        speech[size_t(i)] = static_cast<short>(static_cast<int16_t>(low | high << 8));
    }
    std::array<unsigned char, LargestFrame> frame{};
    const int size = Encoder_Interface_Encode(m_state, static_cast<Mode>(m_mode.mode), speech.data(), frame.data(), 0);
    // A non-positive size from the library adds nothing to the output for that frame.
    return size > 0 ? std::string(reinterpret_cast<const char*>(frame.data()), size_t(size)) : std::string();
}
