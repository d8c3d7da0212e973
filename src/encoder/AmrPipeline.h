#pragma once

struct AmrConversion;

// Carries out a conversion with AMR-NB audio (see AmrConversion) and gives
// its exit status, non-zero when any of its runs failed, whose reason is then
// its last message, in register.dat's own line. The input's audio is
// decoded by ffmpeg and encoded here. An AMR file is written here, with
// ffmpeg's progress lines telling its size and bitrate; a container is made by
// a second ffmpeg run from the input and the AMR audio kept in memory, and
// that run shows the progress; an input without sound (as its facts, read
// beforehand, say) makes a container without sound. The output is
// overwritten; what is left of it after a failure is for the caller to
// remove.
int convertWithAmr(const AmrConversion& conversion, bool inputHasAudio);
