// Bytes in and out of the command line: a file or pipe by its descriptor, or memory in tests.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A read or write that failed, with the system's reason.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 only at the end. Raises StreamError.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All of the bytes, or StreamError.
    virtual void Write(const char* data, std::size_t size) = 0;
    void Write(const std::string& text) { Write(text.data(), text.size()); }
};

// An open descriptor, read or written as it is (a file, a pipe, a terminal); not closed here.
class FdSource : public ByteSource {
public:
    FdSource(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    int Fd() const { return fd_; }

private:
    int fd_;
    std::string name_;
};

// A file opened by its path for reading, and closed with this.
class FileSource : public ByteSource {
public:
    // Raises StreamError ("cannot open PATH: reason") where the path can't be read, a folder
    // included.
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::size_t Read(char* buffer, std::size_t size) override { return file_.Read(buffer, size); }

private:
    static int Open(const std::string& path);
    FdSource file_;
};

class FdSink : public ByteSink {
public:
    FdSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    using ByteSink::Write;
    void Write(const char* data, std::size_t size) override;

private:
    int fd_;
    std::string name_;
};

// Memory, for tests and for text that is put together before it goes out.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string text) : text_(std::move(text)) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string text_;
    std::size_t at_ = 0;
};

class StringSink : public ByteSink {
public:
    using ByteSink::Write;
    void Write(const char* data, std::size_t size) override { text.append(data, size); }
    std::string text;
};

// Collects what is written and hands it on in large pieces.
class BufferedSink {
public:
    explicit BufferedSink(ByteSink& sink) : sink_(sink) { buffer_.reserve(kFlushAt + 4096); }
    // The text to append to; flushed by Flush or once it is large.
    std::string& Text() { return buffer_; }
    void MaybeFlush() {
        if (buffer_.size() >= kFlushAt)
            Flush();
    }
    void Flush() {
        if (!buffer_.empty())
            sink_.Write(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;
    ByteSink& sink_;
    std::string buffer_;
};
