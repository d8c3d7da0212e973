/*
 * Builds the style sheet for ordinary widgets by putting palette colours into a fixed template.
 * Each @name becomes the colour of that name as #rrggbb, and then each %PROGRAM% becomes the
 * program folder.
 */
#include "skin/WidgetStyle.h"

#include <QRegularExpression>

QString widgetStyleSheet(const QHash<QString, QColor>& palette, const QString& programDir)
{
    // The arrow picture's path follows the folder directly, so programDir needs its trailing
    // separator; QWidget#pl_play matches the widget whose object name is pl_play.
    QString sheet = QStringLiteral(R"(
QTreeView {
    background: @card; color: @text; border: 1px solid @line; border-radius: 6px;
    alternate-background-color: @body; font-size: 12px; outline: 0;
}
QTreeView::item { height: 24px; border-bottom: 1px solid @body; }
QTreeView::item:selected { background: @selection; color: @text; }
QHeaderView::section {
    background: @toolbar; color: @muted; border: none; border-bottom: 1px solid @line;
    padding: 4px 4px; font-size: 11px; font-weight: normal;
}
QLineEdit, QComboBox {
    background: @card; color: @text; border: 1px solid @line; border-radius: 5px;
    padding: 1px 6px; font-size: 12px; selection-background-color: @accent;
}
QLineEdit:focus, QComboBox:focus { border-color: @accent; }
QComboBox:disabled, QLineEdit:disabled { background: @body; color: @faint; }
QComboBox::drop-down { border: none; width: 20px; }
QComboBox::down-arrow { image: url(%PROGRAM%images/skin/arrow.png); width: 12px; height: 12px; }
QComboBox QAbstractItemView { background: @card; border: 1px solid @line; selection-background-color: @accent; selection-color: @card; }
QMenu {
    background: @card; color: @text; border: 1px solid @line; padding: 4px; font-size: 12px;
}
QMenu::item { padding: 5px 24px 5px 14px; border-radius: 4px; }
QMenu::item:selected { background: @accent; color: @card; }
QMenu::item:disabled { color: @faint; background: transparent; }
QMenu::separator { height: 1px; background: @line; margin: 4px 8px; }
QDialog { background: @body; color: @text; font-size: 12px; }
QGroupBox {
    border: 1px solid @line; border-radius: 6px; margin-top: 10px; padding: 8px;
    background: @card; font-weight: bold; color: @muted;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QPushButton {
    background: @card; color: @text; border: 1px solid @line; border-radius: 5px;
    padding: 5px 14px; font-size: 12px;
}
QPushButton:hover { background: @fieldhover; }
QPushButton:pressed { background: @track; }
QPushButton:default { background: @accent; color: @card; border-color: @accent; }
QPushButton:default:hover { background: @accenthover; }
QToolTip { background: @title; color: @titletext; border: none; padding: 4px 6px; }
QWidget#pl_play { background: @video; }
)");
    // "@name" stands for the palette's colour of that name.
    static const QRegularExpression reference(QStringLiteral("@(\\w+)"));
    QString result;
    qsizetype done = 0;
    // Matches are replaced in one pass over the template rather than name by name, because \w+
    // takes the whole word: @accenthover is one reference, never @accent followed by more text.
    for (auto it = reference.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += sheet.mid(done, match.capturedStart() - done);
        // Names missing from the palette come out magenta.
        result += palette.value(match.captured(1), Qt::magenta).name();
        done = match.capturedEnd();
    }
    result += sheet.mid(done);
    // The folder goes in after the colours, so an @ in its path is left as it is.
    return result.replace(QStringLiteral("%PROGRAM%"), programDir);
}
