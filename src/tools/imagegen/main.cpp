// Draws the program's pictures into the program folder at build time.
// Usage: vc_imagegen SKIN_FILE PROGRAM_FOLDER

#include "ButtonPictures.h"
#include "PictureWriter.h"
#include "ProfilePictures.h"

#include "skin/SkinFile.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Created first, before the argument check and any drawing, because Qt needs a GUI application
    // for fonts and text.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vc_imagegen SKIN_FILE PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        const SkinDocument skin = loadSkinFile(QString::fromLocal8Bit(argv[1]));
        const PictureWriter writer(QString::fromLocal8Bit(argv[2]));
        // Pictures with words are drawn once for each language; the rest are drawn once
        // afterwards.
        for (const UiLanguage language : AllUiLanguages) {
            writeButtonPictures(writer, skin.palette, language);
            writeProfileWordPictures(writer, skin.palette, language);
        }
        writeNamePictures(writer, skin.palette);
        writeProfilePictures(writer, skin.palette);
        writeProgramIcon(writer, skin.palette);
        // All pictures are still attempted after a failed save or fit check, and any such failure
        // gives exit code 1.
        return writer.failures() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
