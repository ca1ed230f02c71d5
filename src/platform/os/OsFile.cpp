#include "platform/os/OsFile.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool StatPath(const std::string& p, struct stat& st)
{
    return !p.empty() && ::stat(p.c_str(), &st) == 0;
}

// Writes every byte of the parts in order, retrying after interruptions and
// short writes.
bool WriteFully(int fd, struct iovec* parts, int count)
{
    while (count > 0) {
        if (parts->iov_len == 0) {
            ++parts;
            --count;
            continue;
        }
        ssize_t n = count == 1 ? ::write(fd, parts->iov_base, parts->iov_len) : ::writev(fd, parts, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        size_t done = static_cast<size_t>(n);
        while (count > 0 && done >= parts->iov_len) {
            done -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + done;
            parts->iov_len -= done;
        }
    }
    return true;
}

bool WriteFully(int fd, const std::string& bytes)
{
    struct iovec part = {const_cast<char*>(bytes.data()), bytes.size()};
    return WriteFully(fd, &part, 1);
}

int WriteWithFlags(const wchar_t* path, const std::string& bytes, int flags)
{
    if (!OsFile::MakeWritable(path)) return 0;
    const std::string p = OsFile::NativePath(path);
    if (p.empty()) return 0;
    int fd;
    do fd = ::open(p.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return 0;
    bool ok = WriteFully(fd, bytes);
    const int saved = errno;
    if (::close(fd) != 0) ok = false;
    else if (!ok) errno = saved;
    return ok ? 1 : 0;
}

// Logs are appended to a line at a time, dozens of times for every component:
// the files last appended to stay open. Every append is still written to the
// file at once, so a crash loses nothing that was logged. Before each append
// the path is looked up again: a file deleted, renamed or replaced meanwhile
// (by us or anyone) no longer matches the open one, which is then closed and
// the path opened afresh, as an append without the cache would.
class AppendHandles
{
public:
    ~AppendHandles()
    {
        for (Entry& e : m_entries)
            if (e.fd >= 0) ::close(e.fd);
    }

    int Append(const std::string& p, struct iovec* parts, int count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        struct stat st;
        const bool exists = StatPath(p, st);
        // A read-only file gets its attribute cleared first, as for any write.
        if (exists && !(st.st_mode & S_IWUSR) && ::chmod(p.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) return 0;
        Entry* e = Find(p);
        if (e && (!exists || e->dev != st.st_dev || e->ino != st.st_ino)) {
            Close(*e);
            e = nullptr;
        }
        if (!e) {
            e = Open(p);
            if (!e) return 0;
        }
        e->used = ++m_clock;
        if (WriteFully(e->fd, parts, count)) return 1;
        const int saved = errno;
        Close(*e);
        errno = saved;
        return 0;
    }

    // Before a path is removed or rewritten through this class.
    void Forget(const std::string& p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Entry* e = Find(p)) Close(*e);
    }

private:
    struct Entry
    {
        std::string path;
        int fd = -1;
        dev_t dev = 0;
        ino_t ino = 0;
        unsigned long used = 0;
    };

    Entry* Find(const std::string& p)
    {
        for (Entry& e : m_entries)
            if (e.fd >= 0 && e.path == p) return &e;
        return nullptr;
    }

    static void Close(Entry& e)
    {
        ::close(e.fd);
        e.fd = -1;
        e.path.clear();
    }

    Entry* Open(const std::string& p)
    {
        int fd;
        do fd = ::open(p.c_str(), O_APPEND | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return nullptr;
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return nullptr;
        }
        // The least recently used slot makes room.
        Entry* slot = &m_entries[0];
        for (Entry& e : m_entries) {
            if (e.fd < 0) {
                slot = &e;
                break;
            }
            if (e.used < slot->used) slot = &e;
        }
        if (slot->fd >= 0) Close(*slot);
        slot->path = p;
        slot->fd = fd;
        slot->dev = st.st_dev;
        slot->ino = st.st_ino;
        return slot;
    }

    std::mutex m_mutex;
    Entry m_entries[4];
    unsigned long m_clock = 0;
};

AppendHandles& TheAppendHandles()
{
    static AppendHandles handles;
    return handles;
}

} // namespace

CString OsFile::NameText(const std::string& bytes)
{
    std::wstring text;
    for (size_t at = 0; at < bytes.size();) {
        const size_t bad = FirstNonUtf8Byte(bytes.data() + at, bytes.size() - at, false);
        const size_t good = bad == std::string::npos ? bytes.size() - at : bad;
        text += Utf8ToWide(bytes.substr(at, good));
        at += good;
        if (at < bytes.size()) text += static_cast<wchar_t>(0xDC00 + static_cast<unsigned char>(bytes[at++]));
    }
    return CString(std::move(text));
}

std::string OsFile::NameBytes(const CString& text)
{
    const std::wstring& w = text.str();
    std::string bytes;
    for (size_t at = 0; at < w.size();) {
        size_t end = at;
        while (end < w.size() && !(w[end] >= 0xDC80 && w[end] <= 0xDCFF)) ++end;
        bytes += WideToUtf8(w.data() + at, end - at);
        for (at = end; at < w.size() && w[at] >= 0xDC80 && w[at] <= 0xDCFF; ++at)
            bytes += static_cast<char>(w[at] - 0xDC00);
    }
    return bytes;
}

std::string OsFile::NativePath(const wchar_t* path)
{
    if (!path) return std::string();
    std::wstring w(path);
    for (wchar_t& c : w)
        if (c == L'\\') c = L'/';
    return NameBytes(CString(std::move(w)));
}

CString OsFile::TooLong(const std::string& bytes)
{
    if (bytes.size() >= PATH_MAX)
        return L"its path is " + CString(std::to_string(bytes.size())) + L" bytes long, and the system takes none "
               L"longer than " + CString(std::to_string(PATH_MAX - 1)) + L" bytes";
    // Each name is looked up in its folder, on that folder's file system:
    // walked folder by folder, so a deep path costs one open a name.
    int dir = ::open(!bytes.empty() && bytes[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    long most = dir >= 0 ? ::fpathconf(dir, _PC_NAME_MAX) : -1;
    if (most <= 0) most = NAME_MAX;
    size_t length = 0;
    for (size_t from = 0; from < bytes.size() && !length;) {
        const size_t end = std::min(bytes.find('/', from), bytes.size());
        if (end - from > static_cast<size_t>(most)) {
            length = end - from;
        } else if (end > from && end < bytes.size() && dir >= 0) {
            // Past a folder that cannot be opened (missing, unreadable) the
            // names are held to the last one's file system.
            const int next = ::openat(dir, bytes.substr(from, end - from).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(dir);
            dir = next;
            const long own = dir >= 0 ? ::fpathconf(dir, _PC_NAME_MAX) : -1;
            if (own > 0) most = own;
        }
        from = end + 1;
    }
    if (dir >= 0) ::close(dir);
    if (!length) return CString();
    return L"a name on its path is " + CString(std::to_string(length)) + L" bytes long, and the file system names "
           L"none longer than " + CString(std::to_string(most)) + L" bytes";
}

int OsFile::ReadAll(const wchar_t* path, std::string& bytes, int* osError, bool* opened)
{
    bytes.clear();
    if (osError) *osError = 0;
    if (opened) *opened = false;
    const std::string p = NativePath(path);
    int fd = -1;
    if (!p.empty()) {
        do fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    } else {
        errno = ENOENT;
    }
    if (fd < 0) {
        if (osError) *osError = errno;
        return 0;
    }
    struct stat st;
    const bool statOk = ::fstat(fd, &st) == 0;
    if (!statOk || S_ISDIR(st.st_mode)) {
        const int e = statOk ? EISDIR : errno;
        ::close(fd);
        if (osError) *osError = e;
        errno = e;
        return 0;
    }
    if (opened) *opened = true;   // a folder counts as not opened, as on the original platform
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            bytes.clear();
            if (osError) *osError = e;
            errno = e;
            return 0;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return 1;
}

int OsFile::WriteAll(const wchar_t* path, const std::string& bytes)
{
    TheAppendHandles().Forget(NativePath(path));
    return WriteWithFlags(path, bytes, O_TRUNC);
}

int OsFile::Append(const wchar_t* path, const std::string& bytes)
{
    return Append(path, bytes.data(), bytes.size(), nullptr, 0);
}

int OsFile::Append(const wchar_t* path, const char* head, size_t headLength, const char* rest, size_t restLength)
{
    const std::string p = NativePath(path);
    if (p.empty()) return 0;
    struct iovec parts[2] = {{const_cast<char*>(head), headLength}, {const_cast<char*>(rest), restLength}};
    return TheAppendHandles().Append(p, parts, 2);
}

int OsFile::Remove(const wchar_t* path)
{
    const std::string p = NativePath(path);
    TheAppendHandles().Forget(p);
    struct stat st;
    if (!StatPath(p, st)) return 0;
    if (S_ISDIR(st.st_mode)) { errno = EISDIR; return 0; }
    return ::unlink(p.c_str()) == 0 ? 1 : 0;
}

int OsFile::Exists(const wchar_t* path)
{
    struct stat st;
    return StatPath(NativePath(path), st) && !S_ISDIR(st.st_mode) ? 1 : 0;
}

int OsFile::IsReadOnly(const wchar_t* path)
{
    struct stat st;
    return StatPath(NativePath(path), st) && !(st.st_mode & S_IWUSR) ? 1 : 0;
}

int OsFile::SetReadOnly(const wchar_t* path, int readOnly)
{
    const std::string p = NativePath(path);
    struct stat st;
    if (!StatPath(p, st)) return 0;
    mode_t mode = st.st_mode & 07777;
    if (readOnly)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (mode == (st.st_mode & 07777)) return 1;
    return ::chmod(p.c_str(), mode) == 0 ? 1 : 0;
}

int OsFile::MakeWritable(const wchar_t* path)
{
    const std::string p = NativePath(path);
    struct stat st;
    if (!StatPath(p, st) || (st.st_mode & S_IWUSR)) return 1;
    return ::chmod(p.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0 ? 1 : 0;
}
