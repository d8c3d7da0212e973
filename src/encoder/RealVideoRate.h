#pragma once

// The most a second of RealVideo may carry in its container. ffmpeg's
// RealMedia muxer refuses any frame over 64 kB (65512 bytes with its
// headers): the encoder's buffer is held at 60000 bytes, which keeps every
// frame below that, and a frame fills half of it on average. Shared by
// register.dat, which holds the encoder to it, and the program, which plans
// no more than this.
constexpr long long RealVideoBufferBits = 480000;

// Bit/s at a frame rate.
constexpr long long realVideoBitrateCeiling(double frameRate)
{
    return static_cast<long long>(double(RealVideoBufferBits) * frameRate) / 2;
}
