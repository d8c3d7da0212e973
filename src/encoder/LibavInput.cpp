/*
 * Opens the input and finds its streams; any failure leaves no context, only libavformat's
 * negative code.
 */
#include "encoder/LibavInput.h"

InputOpening openInput(const std::string& path, const AVInputFormat* format)
{
    AVFormatContext* context = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", 0);
    InputOpening opening;
    opening.error = avformat_open_input(&context, path.c_str(), format, &options);
    av_dict_free(&options);
    // Owned from here, so a failed stream search closes it below.
    opening.input.reset(context);
    if (opening.error >= 0)
        opening.error = avformat_find_stream_info(context, nullptr);
    if (opening.error < 0)
        opening.input.reset();
    return opening;
}
