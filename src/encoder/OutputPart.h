#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// No unfinished file under a job's final name, ever.
//
// While ffmpeg works, the output lives under a temporary name in the same
// folder and takes its final name only once the job has ended successfully.
// The program relies on this contract exactly:
//
// - Temporary name: for the final path DIR/NAME.EXT it is
//   DIR/.NAME.vcpart.EXT: hidden, in the same folder (so the renaming stays
//   on one file system) and with the same extension (so ffmpeg still chooses
//   the muxer by it). EXT is the text after the last dot of the file name,
//   a leading dot not counted; a name without one gives DIR/.NAME.vcpart.
// - The temporary file may exist already, empty (the program creates it
//   exclusively to reserve the name): it is overwritten.
// - Success: the temporary file is renamed to the final name, never over a
//   file that appeared there meanwhile (renameat2 with RENAME_NOREPLACE; on
//   file systems without it link and unlink, and on those without hard links
//   a check and a plain rename). A file that was already there when the job
//   started and was to be overwritten ("-y") is replaced, if it is still the
//   same file. On a clash the job fails: the temporary file is removed, the
//   file found there is kept, and one line says so (see OutputPart::finish).
// - Failure, or an end by SIGTERM, SIGINT or SIGHUP: the temporary file is
//   removed, after ffmpeg has ended.
// - An end by SIGKILL cannot be handled here: the temporary file stays, and
//   whoever killed register.dat removes it.
//
// Outputs that are no files of their own are written directly: standard
// output ("-", "pipe:...") and existing files that are not plain files
// (/dev/null).
class OutputPart {
public:
    explicit OutputPart(std::string finalPath);

    // Whether the output goes through the temporary file.
    bool used() const { return m_used; }
    // Where ffmpeg writes: the temporary file, or the final path itself.
    const std::string& path() const { return m_used ? m_partPath : m_finalPath; }

    // Ends the job whose encoder ended with the status given: publishes the
    // temporary file, or removes it, as above. Gives register.dat's status:
    // the encoder's, 128 + the signal for a job ended by one, or 1 when the
    // file could not take its final name. Messages, one line each:
    //   register.dat: 'FINAL' appeared during the conversion and is kept; the converted file was removed
    //   register.dat: cannot rename 'PART' to 'FINAL': REASON
    //   register.dat: ffmpeg wrote no file 'PART'
    int finish(int encoderStatus) const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };

    int publish() const;

    std::string m_finalPath;
    std::string m_partPath;
    bool m_used = false;
    // The file under the final name when the job started, which it may replace.
    std::optional<Identity> m_replaceable;
};

// The name that makes ffmpeg take the path for a file whatever it holds: a
// relative "clip:1.mp4" would otherwise name a protocol "clip". Standard
// output stays as it is.
std::string ffmpegFileName(const std::string& path);
