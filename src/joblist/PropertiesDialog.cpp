/*
 * Builds a fixed-size dialog of three stacked group boxes, each holding rows of a caption and a
 * read-only box, laid out by hand in pixels, and fills them from a SourceFacts. The constructor
 * places each group below the previous one by reading that group's geometry, so the groups must be
 * made in order from top to bottom. The OK button and the dialog's height follow from the last
 * group. showFacts copies the texts into the boxes, and showEvent fits the buttons to their words
 * and centres the dialog over its parent just before it appears.
 */
#include "joblist/PropertiesDialog.h"

#include "joblist/FileRecords.h"
#include "platform/FixedTexts.h"
#include "platform/WordRoom.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Vertical step between rows of a group; both group heights and row tops derive from it.
constexpr int RowHeight = 26;

QGroupBox* group(QWidget* parent, const char* name, int top, int rows)
{
    auto* box = new QGroupBox(translated("Basic Info"), parent);
    box->setObjectName(QLatin1String(name));
    // The height is a 24-pixel margin plus one step per row: a group of 3 rows is 24 + 78 = 102
    // pixels tall.
    box->setGeometry(8, top, 284, 24 + rows * RowHeight);
    return box;
}

// A caption and its read-only box on line `line` of a group.
QLineEdit* field(QGroupBox* group, const char* caption, const char* name, int line)
{
    const int top = 20 + line * RowHeight;
    auto* label = new QLabel(translated(caption), group);
    label->setGeometry(12, top + 3, 80, 16);
    auto* box = new QLineEdit(group);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setGeometry(96, top, 176, 21);
    return box;
}

} // namespace

PropertiesDialog::PropertiesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fm_info"));
    setWindowTitle(translated("Properties-test"));

    lengthGroup = group(this, "GroupBox1", 8, 2);
    durationBox = field(lengthGroup, UI_TEXT("Duration:"), "ed_duration", 0);
    videoBitrateBox = field(lengthGroup, UI_TEXT("Bit Rate:"), "ed_videobit", 1);

    // Each group starts 8 pixels under the bottom of the previous one, so reordering these blocks
    // breaks the layout.
    videoGroup = group(this, "GroupBox2", lengthGroup->geometry().bottom() + 8, 3);
    videoFormatBox = field(videoGroup, UI_TEXT("Format:"), "ed_videoformat", 0);
    resolutionBox = field(videoGroup, UI_TEXT("Resolution:"), "ed_resolution", 1);
    frameRateBox = field(videoGroup, UI_TEXT("Frame Rate:"), "ed_frame", 2);

    audioGroup = group(this, "GroupBox3", videoGroup->geometry().bottom() + 8, 4);
    audioFormatBox = field(audioGroup, UI_TEXT("Format:"), "ed_audioformat", 0);
    audioBitrateBox = field(audioGroup, UI_TEXT("Bit Rate:"), "ed_audiobit", 1);
    sampleRateBox = field(audioGroup, UI_TEXT("Sample Rate:"), "ed_sample", 2);
    channelsBox = field(audioGroup, UI_TEXT("Channels:"), "ed_channels", 3);

    const int buttonTop = audioGroup->geometry().bottom() + 10;
    okButton = new QPushButton(translated("OK"), this);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setGeometry(110, buttonTop, 81, 27);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // The height leaves room for the 27-pixel button and a 10-pixel margin below it.
    setFixedSize(300, buttonTop + 27 + 10);
}

void PropertiesDialog::showFacts(const SourceFacts& info)
{
    const QString perSecond = QStringLiteral(" Kb/s");
    durationBox->setText(info.Duration);
    // Both bitrate texts get the unit appended here; every other text is shown exactly as kept.
    videoBitrateBox->setText(info.VideoBitrate + perSecond);
    videoFormatBox->setText(info.VideoCodec);
    resolutionBox->setText(info.FrameSize);
    frameRateBox->setText(info.FrameRate);
    audioFormatBox->setText(info.AudioCodec);
    audioBitrateBox->setText(info.AudioBitrate + perSecond);
    sampleRateBox->setText(info.SampleRate);
    channelsBox->setText(info.Channels);
}

void PropertiesDialog::showEvent(QShowEvent* event)
{
    // The buttons are fitted before the base class shows the dialog. Centring then uses the
    // dialog's fixed size and the parent's current geometry, so the dialog follows the parent
    // wherever it has moved.
    fitButtonsToWords(*this);
    QDialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}
