#pragma once

#include <QList>
#include <QString>

// Why adding leaves a file out, with the reason in words in the user's
// language, as a report of the file and a failed command line show it.
struct AddRefusal {
    enum class Kind {
        NotMedia,         // the encoder makes nothing of it, or it is no file
        PermissionDenied, // the file, or its folder, may not be read
        TimedOut,         // the encoder did not describe it in time
        NameNotCarried,   // its name is not valid UTF-8 and nothing else leads to it
    };
    Kind kind = Kind::NotMedia;
    QString reason;

    static AddRefusal notMedia();
    static AddRefusal permissionDenied();
    // The probe's deadline, which the encoder did not meet.
    static AddRefusal timedOut(int deadlineMs);
    static AddRefusal nameNotCarried();
};

// How the window reports a file left out: "clip.avi is not support!" for a
// file that is no media, else the name and the reason ("clip.avi: permission
// denied").
QString refusalReport(const QString& shownName, const AddRefusal& refusal);

// A file left out, by the name a report shows for it.
struct RefusedFile {
    QString shownName;
    AddRefusal refusal;
};

// The one report of the files an add left out: a single file's report alone,
// or a line saying how many, then each file's report on a line of its own.
QString refusalsReport(const QList<RefusedFile>& files);
