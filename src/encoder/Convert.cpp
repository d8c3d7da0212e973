#include "encoder/AmrConversion.h"
#include "encoder/AmrPipeline.h"
#include "encoder/EncoderModes.h"
#include "encoder/OptionTranslation.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/ToolRun.h"

int convert(const std::vector<std::string>& classicArguments)
{
    if (const auto amr = amrConversionOf(classicArguments))
        return convertWithAmr(*amr);
    ProgressRewriter rewriter;
    return runShowingProgress(ffmpegCommand(classicArguments), rewriter);
}
