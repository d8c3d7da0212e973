#pragma once

#include "joblist/FileRecords.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

// A file of the list keeps its identity while rows above it come and go.
using RowId = quint64;
constexpr RowId NoRow = 0;

// One file of the list: what the probe learned, its cut, and what the list
// shows of it.
struct ListedFile {
    RowId id = NoRow;
    QString caption;     // the "Title": the file name less its extension, or what the user renamed it to
    SourceFacts facts; // facts.Duration shows the length to convert, the cut's after a cut
    FileTimes times;
    bool checked = true;        // taken by the batch
    QString status;             // "Status", a progress, "Finish", "Failed", "Play" ...
    QString failure;            // why the last job failed, shown over the row
    QString outputSize;         // the estimate for the selected profile
};

// The file list. It alone holds the files and their texts; every other part
// names a file by its RowId and asks or tells the list.
class FileListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TitleColumn, FrameSizeColumn, TimeColumn, OutputSizeColumn, StatusColumn, ColumnCount };
    static inline const QString InitialStatus = QStringLiteral("Status");

    explicit FileListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check box, and the title when the user renames it (an empty title
    // keeps the old one).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Appends a checked file showing "Status"; returns its identity.
    RowId append(const QString& caption, const SourceFacts& facts, const FileTimes& times);
    void remove(const QList<RowId>& ids);
    void clear();

    int count() const { return int(m_files.size()); }
    // -1 for a file no longer listed.
    int rowOf(RowId id) const;
    RowId idAt(int row) const;
    // Null for a file no longer listed.
    const ListedFile* file(RowId id) const;
    // The first checked file after the given one in list order (from the top
    // for NoRow); NoRow when there is none.
    RowId nextChecked(RowId after) const;

    void setStatus(RowId id, const QString& status, const QString& failure = {});
    void setChecked(RowId id, bool checked);
    void setAllChecked(bool checked);
    // The part of the file to convert, in milliseconds. An end before its
    // beginning is taken as the other end of the part: a length below zero
    // would fail the job.
    void setCut(RowId id, qint64 begin, qint64 end);

    // How the "Output Size" of a file is reckoned; refreshOutputSizes() applies
    // it to every file. An estimate that throws shows no size.
    void setSizeEstimator(std::function<QString(const ListedFile&)> estimator);
    void refreshOutputSizes();

private:
    QString estimateFor(const ListedFile& file) const;
    void changed(int row, Column first, Column last);

    QList<ListedFile> m_files;
    RowId m_lastId = NoRow;
    std::function<QString(const ListedFile&)> m_estimator;
};
