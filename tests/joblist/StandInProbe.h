#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TestSession;

// The text a classic encoder prints about an input: what register.dat would
// print, for the stand-in encoder to repeat.
QByteArray description(const QString& duration, const QString& overall = QStringLiteral("1200"),
                       const QString& video = QString(), const QString& audio = QStringLiteral("128"),
                       const QString& frameSize = QStringLiteral("640x480"));

// A program folder of the session's whose register.dat is a stand-in: every
// input file holds the very text the encoder prints about it, every input is
// logged, the probe of a file named "...slow..." takes a while, and that of
// one named "...stalls..." a minute. Returns the folder, with its separator.
QString programWithStandInEncoder(const TestSession& session);

// The inputs the stand-in encoder of the program folder was run on, in order.
QStringList encoderRuns(const QString& programDir);
