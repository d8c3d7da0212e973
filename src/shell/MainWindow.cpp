#include "shell/MainWindow.h"

#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "profiles/DefaultProfile.h"
#include "shell/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {
constexpr int WindowWidth = 781;
constexpr int WindowHeight = 558;
const char* const QuitQuestion = "The convertion is processing, are you sure to quit?";
} // namespace

Tfm_main::Tfm_main(const ProgramLocation& location, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_location(location),
      m_messages(m_state, [this](const QString& text) { showHint(text); })
{
    setObjectName(QStringLiteral("fm_main"));
    setWindowTitle(QStringLiteral("Video Converter"));
    setFixedSize(WindowWidth, WindowHeight);

    m_state.ProgramDir = location.programDir;
    m_state.EncoderPath = location.programDir + QStringLiteral("register.dat");

    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setColumnCount(5);
    lv->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Width * Height"), QStringLiteral("Time"),
                         QStringLiteral("Output Size"), QStringLiteral("Status")});
    const int widths[] = {150, 100, 80, 80, 98};
    for (int column = 0; column < 5; ++column)
        lv->setColumnWidth(column, widths[column]);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->header()->setSectionsClickable(false);

    ed_output = new QLineEdit(this);
    ed_output->setObjectName(QStringLiteral("ed_output"));

    pl_appname = new QWidget(this);
    pl_appname->setObjectName(QStringLiteral("pl_appname"));
    img_name = new QLabel(pl_appname);
    img_name->setObjectName(QStringLiteral("img_name"));
    img_name->installEventFilter(this);

    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setGeometry(8, WindowHeight - 24, WindowWidth - 16, 20);

    Timer1.setSingleShot(true);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Tfm_main::Timer1Timer);
}

Tfm_main::~Tfm_main() = default;

void Tfm_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

// The start-up sequence. It runs only while the executable's name is still
// unknown, so showing the window again (after the tray, say) repeats nothing.
void Tfm_main::FormShow()
{
    if (!m_state.ExeFileName.isEmpty())
        return;
    m_state.ExeFileName = m_location.exeFileName;
    layOutControls();
    loadSettings();
    lv->setFocus();
    lv->hide();
    m_state.SeekDragging = false;
}

void Tfm_main::layOutControls()
{
    ed_output->setGeometry(96, 479, 210, 22);
    lv->setGeometry(7, 101, 462, 327);
    lv->headerItem()->setText(0, QStringLiteral("Title"));
}

void Tfm_main::loadSettings()
{
    const QString folder = settingsFolder();
    const QString base = m_state.AppBaseName();
    m_profileSettings = std::make_unique<IniFile>(folder + profileSettingsFileName(base));
    m_mainSettings = std::make_unique<MainSettings>(folder + mainSettingsFileName(base));

    m_state.VideoPanelFirst = m_mainSettings->videoPanelFirst();
    m_state.AudioPanelFirst = m_mainSettings->audioPanelFirst();
    m_state.OutputFolder = m_mainSettings->outputFolder();
    ed_output->setText(m_state.OutputFolder);
    m_state.CurrentCategory = m_mainSettings->category();
    m_state.CurrentProfile = m_mainSettings->profile(DefaultProfileForName(m_state.ExeFileName));
    m_state.FinishAction = m_mainSettings->finishAction();
}

void Tfm_main::saveSettings()
{
    if (!m_mainSettings)
        return; // the window closed before its settings were ever loaded
    m_mainSettings->save(m_state);
    m_mainSettings.reset();
}

void Tfm_main::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The user asked to quit: a settings file that cannot be written is
    // reported, but it does not keep the program open.
    try {
        saveSettings();
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));
    }
}

bool Tfm_main::FormCloseQuery()
{
    if (m_state.Converting) {
        if (!desktop().message(Desktop::Box::Information, QString::fromLatin1(QuitQuestion), Desktop::Buttons::YesNo))
            return false;
        stopConversion();
    }
    return true;
}

void Tfm_main::stopConversion()
{
    if (!m_state.Converting)
        return;
    m_state.Converting = false;
}

void Tfm_main::Timer1Timer()
{
    Timer1.stop();
    stopPreview();
}

void Tfm_main::stopPreview()
{
    m_state.Playing = false;
    m_state.Paused = false;
}

void Tfm_main::showHint(const QString& text)
{
    hint->setText(text);
}

bool Tfm_main::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == img_name) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            img_nameMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            img_nameMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            img_nameMouseUp();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfm_main::img_nameMouseDown(const QPoint& pos)
{
    m_dragPress = pos;
    m_dragging = true;
}

void Tfm_main::img_nameMouseMove(const QPoint& pos)
{
    // The button's state at this moment decides, not the event's: a release
    // that happened outside the picture ends the drag as well.
    if (!m_dragging || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    move(x() + pos.x() - m_dragPress.x(), y() + pos.y() - m_dragPress.y());
}

void Tfm_main::img_nameMouseUp()
{
    m_dragging = false;
}
