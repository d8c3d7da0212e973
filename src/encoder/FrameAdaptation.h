#pragma once

#include "encoder/SourceFacts.h"

#include <string>
#include <vector>

// The picture of a job in the frame it asks for.
//
// The program asks for a frame as "-s WxH -aspect W/H", which makes ffmpeg
// stretch any picture to the frame's shape. Instead the picture keeps its
// shown shape (its pixel shape and rotation included): it is scaled to fit the
// frame and the rest is black, and the frame's pixels are square, so that it
// shows at W/H. A device still gets exactly WxH. A frame of the source's own
// size keeps the source as it is: no scaling, no bars, its own pixel shape.
//
// A disc target ("-target pal-dvd" and the like) sets its own frame: a DVD,
// SVCD or DV frame is shown 16:9 for a wide picture and 4:3 otherwise, a VCD
// frame always 4:3, and the picture fits the shown frame the same way.
//
// RealVideo takes only frames of whole 4-pixel blocks (RealVideo 1: 16), so
// its frames are made that much smaller where needed; a source of its own
// size loses the few lines and columns at its edges.
//
// A profile's own video filters run first, on the source's picture, and the
// picture they give is fitted. A command with a filter graph
// ("-filter_complex"), without video ("-vn") or with a source without a
// picture is left as it is.
std::vector<std::string> withFittedFrame(std::vector<std::string> command, const SourceFacts::Picture& picture);
