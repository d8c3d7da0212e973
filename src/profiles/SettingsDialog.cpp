#include "profiles/SettingsDialog.h"

#include "profiles/ComboBoxBinding.h"
#include "profiles/EncodingLists.h"
#include "shell/AppState.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QComboBox* dropDownList(QWidget* parent, const char* name, int left, int top, ChoiceList& list)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    box->setGeometry(left, top, 149, 21);
    bindComboBox(*box, list);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* result = new QLabel(QLatin1String(text), parent);
    result->setObjectName(QLatin1String(name));
    result->move(left, top);
    result->adjustSize();
    return result;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int left)
{
    auto* result = new QPushButton(QLatin1String(text), parent);
    result->setObjectName(QLatin1String(name));
    result->setGeometry(left, 262, 81, 27);
    return result;
}

} // namespace

Tfm_set::Tfm_set(EncodingLists& lists, AppState& state, std::function<void()> refreshOutputSizes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_state(state),
      m_refreshOutputSizes(std::move(refreshOutputSizes))
{
    setObjectName(QStringLiteral("fm_set"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(362, 338);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    GroupBox1 = new QGroupBox(QStringLiteral("Format Settings"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 9, 337, 121);
    Label1 = label(GroupBox1, "Label1", "Video Size:", 21, 18);
    cb_size = dropDownList(GroupBox1, "cb_size", 12, 32, lists.cb_size);
    cb_size->setToolTip(QStringLiteral("Video Quality"));
    Label2 = label(GroupBox1, "Label2", "Video Quality:", 184, 17);
    cb_videobitrate = dropDownList(GroupBox1, "cb_videobitrate", 172, 33, lists.cb_videobitrate);
    Label4 = label(GroupBox1, "Label4", "Channl:", 21, 67);
    cb_channel = dropDownList(GroupBox1, "cb_channel", 12, 83, lists.cb_channel);
    Label3 = label(GroupBox1, "Label3", "Audio Quality:", 185, 70);
    cb_audiobitrate = dropDownList(GroupBox1, "cb_audiobitrate", 172, 82, lists.cb_audiobitrate);

    rg_finish = new QGroupBox(QStringLiteral("Output Settings"), this);
    rg_finish->setObjectName(QStringLiteral("rg_finish"));
    rg_finish->setGeometry(8, 141, 338, 97);
    rg_finishItems = new QButtonGroup(rg_finish);
    const char* const finishTexts[] = {"Do nothing after converting finished",
                                       "Open the target folder after converting finished",
                                       "Automatically shutdown after converting finished"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(QLatin1String(finishTexts[i]), rg_finish);
        item->setGeometry(10, 22 + i * 23, 318, 20);
        rg_finishItems->addButton(item, i);
    }

    Button1 = button(this, "Button1", "OK", 48);
    Button2 = button(this, "Button2", "Cancel", 200);
    connect(Button1, &QPushButton::clicked, this, &Tfm_set::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfm_set::Button2Click);

    setTabOrder(cb_size, cb_videobitrate);
    setTabOrder(cb_videobitrate, cb_audiobitrate);
    setTabOrder(cb_audiobitrate, cb_channel);
    setTabOrder(cb_channel, rg_finishItems->button(0));
    setTabOrder(rg_finishItems->button(0), Button1);
    setTabOrder(Button1, Button2);
}

void Tfm_set::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void Tfm_set::FormShow()
{
    if (QAbstractButton* item = rg_finishItems->button(m_state.FinishAction))
        item->setChecked(true);
}

void Tfm_set::Button1Click()
{
    m_state.FinishAction = rg_finishItems->checkedId() >= 0 ? rg_finishItems->checkedId() : m_state.FinishAction;
    if (m_refreshOutputSizes)
        m_refreshOutputSizes();
    accept();
}

void Tfm_set::Button2Click()
{
    reject();
}
