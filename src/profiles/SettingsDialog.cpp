/*
 * Lays out the Settings dialog at fixed positions, hands each of the four combo boxes to
 * bindComboBox with its list in m_edited, and fills the finish and job controls. showEvent copies
 * the live lists into m_edited every time the dialog appears, and accept copies them back, so the
 * live lists change only on OK. The finish action is a radio button id and the job choice is the
 * selected item's data; both are set and read through the four accessors.
 */
#include "profiles/SettingsDialog.h"

#include "platform/FixedTexts.h"
#include "platform/WordRoom.h"
#include "profiles/ComboBoxBinding.h"
#include "profiles/JobCount.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

QComboBox* dropDownList(QWidget* parent, const char* name, int left, int top, ChoiceList& list)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    // Every drop-down list has the same 149 by 21 size; only its position differs.
    box->setGeometry(left, top, 149, 21);
    bindComboBox(*box, list);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* result = new QLabel(translated(text), parent);
    result->setObjectName(QLatin1String(name));
    result->move(left, top);
    // Only the position is fixed; the label takes the size of its translated text.
    result->adjustSize();
    return result;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int left)
{
    auto* result = new QPushButton(translated(text), parent);
    result->setObjectName(QLatin1String(name));
    result->setGeometry(left, 292, 81, 27);
    return result;
}

} // namespace

SettingsDialog::SettingsDialog(EncodingLists& lists, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_lists(lists)
{
    setObjectName(QStringLiteral("fm_set"));
    setWindowTitle(translated("Settings"));
    setFixedSize(362, 368);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    formatGroup = new QGroupBox(translated("Format Settings"), this);
    formatGroup->setObjectName(QStringLiteral("GroupBox1"));
    formatGroup->setGeometry(8, 9, 337, 121);
    label(formatGroup, "Label1", UI_TEXT("Video Size:"), 21, 18);
    sizeBox = dropDownList(formatGroup, "cb_size", 12, 32, m_edited.cb_size);
    sizeBox->setToolTip(translated("Video Quality"));
    label(formatGroup, "Label2", UI_TEXT("Video Quality:"), 184, 17);
    videoQualityBox = dropDownList(formatGroup, "cb_videobitrate", 172, 33, m_edited.cb_videobitrate);
    label(formatGroup, "Label4", UI_TEXT("Channl:"), 21, 67);
    channelsBox = dropDownList(formatGroup, "cb_channel", 12, 83, m_edited.cb_channel);
    label(formatGroup, "Label3", UI_TEXT("Audio Quality:"), 185, 70);
    audioQualityBox = dropDownList(formatGroup, "cb_audiobitrate", 172, 82, m_edited.cb_audiobitrate);

    finishGroup = new QGroupBox(translated("Output Settings"), this);
    finishGroup->setObjectName(QStringLiteral("rg_finish"));
    finishGroup->setGeometry(8, 141, 338, 97);
    finishItems = new QButtonGroup(finishGroup);
    const char* const finishTexts[] = {UI_TEXT("Do nothing after converting finished"),
                                       UI_TEXT("Open the target folder after converting finished"),
                                       UI_TEXT("Automatically shutdown after converting finished")};
    // Button ids 0, 1, 2 are the finish action numbers that setFinishAction and finishAction use.
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(translated(finishTexts[i]), finishGroup);
        item->setGeometry(10, 22 + i * 23, 318, 20);
        finishItems->addButton(item, i);
    }

    label(this, "lb_jobs", UI_TEXT("Files converted at once:"), 16, 251);
    jobsBox = new QComboBox(this);
    jobsBox->setObjectName(QStringLiteral("cb_jobs"));
    jobsBox->setGeometry(196, 247, 149, 21);
    // Each item carries its count as data, so jobChoice and setJobChoice never depend on item
    // positions.
    jobsBox->addItem(translated("Automatic"), AutomaticJobs);
    for (const int count : OfferedJobCounts)
        jobsBox->addItem(QString::number(count), count);

    okButton = button(this, "Button1", UI_TEXT("OK"), 48);
    cancelButton = button(this, "Button2", UI_TEXT("Cancel"), 200);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(sizeBox, videoQualityBox);
    setTabOrder(videoQualityBox, audioQualityBox);
    setTabOrder(audioQualityBox, channelsBox);
    // Only the first radio button is put in the tab chain.
    setTabOrder(channelsBox, finishItems->button(0));
    setTabOrder(finishItems->button(0), jobsBox);
    setTabOrder(jobsBox, okButton);
    setTabOrder(okButton, cancelButton);
}

void SettingsDialog::setFinishAction(int action)
{
    // An action with no button, such as -1, leaves the check as it was.
    if (QAbstractButton* item = finishItems->button(action))
        item->setChecked(true);
}

int SettingsDialog::finishAction() const
{
    // -1 when no button is checked.
    return finishItems->checkedId();
}

void SettingsDialog::setJobChoice(int choice)
{
    // A choice not in the list gives findData -1, which becomes item 0, Automatic.
    jobsBox->setCurrentIndex(std::max(0, jobsBox->findData(choice)));
}

int SettingsDialog::jobChoice() const
{
    return jobsBox->currentData().toInt();
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    // The copy is taken on every showing, so edits left by an earlier Cancel are dropped and
    // changes made to the lists meanwhile are shown.
    m_edited.assign(m_lists.state());
    fitButtonsToWords(*this);
    QDialog::showEvent(event);
}

void SettingsDialog::accept()
{
    // Copied before QDialog::accept, so the lists hold the edits when accepted is emitted.
    m_lists.assign(m_edited.state());
    QDialog::accept();
}
