/*
 * Builds a fixed-size properties dialog of three group boxes stacked top to bottom, each holding
 * lines of a caption beside a read-only box, with an OK button that accepts it. Everything is
 * placed by absolute geometry, and each group's top is taken from the previous group's bottom. The
 * groups, the button and the dialog's fixed size therefore all follow from the row counts passed
 * to group(). showFacts only writes the boxes; showEvent centres the dialog on its parent each
 * time it is shown.
 */
#include "joblist/InfoDialog.h"

#include "joblist/FileRecords.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int RowHeight = 26;

QGroupBox* group(QWidget* parent, const char* name, int top, int rows)
{
    auto* box = new QGroupBox(QStringLiteral("Basic Info"), parent);
    box->setObjectName(QLatin1String(name));
    // Height is 24 plus one row height per line; two rows give 24 + 52 = 76.
    box->setGeometry(8, top, 284, 24 + rows * RowHeight);
    return box;
}

// A caption and its read-only box on line `line` of a group.
QLineEdit* field(QGroupBox* group, const char* caption, const char* name, int line)
{
    const int top = 20 + line * RowHeight;
    auto* label = new QLabel(QLatin1String(caption), group);
    label->setGeometry(12, top + 3, 80, 16);
    auto* box = new QLineEdit(group);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setGeometry(96, top, 176, 21);
    return box;
}

} // namespace

Tfm_info::Tfm_info(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fm_info"));
    setWindowTitle(QStringLiteral("Properties-test"));

    GroupBox1 = group(this, "GroupBox1", 8, 2);
    ed_duration = field(GroupBox1, "Duration:", "ed_duration", 0);
    ed_videobit = field(GroupBox1, "Bit Rate:", "ed_videobit", 1);

    // QRect::bottom() is top + height - 1, so with GroupBox1 at 8 and height 76 its bottom is 83
    // and GroupBox2 starts at 91.
    GroupBox2 = group(this, "GroupBox2", GroupBox1->geometry().bottom() + 8, 3);
    ed_videoformat = field(GroupBox2, "Format:", "ed_videoformat", 0);
    ed_resolution = field(GroupBox2, "Resolution:", "ed_resolution", 1);
    ed_frame = field(GroupBox2, "Frame Rate:", "ed_frame", 2);

    GroupBox3 = group(this, "GroupBox3", GroupBox2->geometry().bottom() + 8, 4);
    ed_audioformat = field(GroupBox3, "Format:", "ed_audioformat", 0);
    ed_audiobit = field(GroupBox3, "Bit Rate:", "ed_audiobit", 1);
    ed_sample = field(GroupBox3, "Sample Rate:", "ed_sample", 2);
    ed_channels = field(GroupBox3, "Channels:", "ed_channels", 3);

    const int buttonTop = GroupBox3->geometry().bottom() + 10;
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(110, buttonTop, 81, 27);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(300, buttonTop + 27 + 10);
}

void Tfm_info::showFacts(const Toriginalinfo& info)
{
    // The suffix is appended to both bitrate texts as they are, even when a text is empty.
    const QString perSecond = QStringLiteral(" Kb/s");
    ed_duration->setText(info.Duration);
    ed_videobit->setText(info.VideoBitrate + perSecond);
    ed_videoformat->setText(info.VideoCodec);
    ed_resolution->setText(info.FrameSize);
    ed_frame->setText(info.FrameRate);
    ed_audioformat->setText(info.AudioCodec);
    ed_audiobit->setText(info.AudioBitrate + perSecond);
    ed_sample->setText(info.SampleRate);
    ed_channels->setText(info.Channels);
}

void Tfm_info::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring after the base handler uses the dialog's final fixed size; without a parent the
    // dialog keeps its position.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}
