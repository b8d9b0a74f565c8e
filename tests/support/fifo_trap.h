#pragma once
// FIFOs standing where a reader expects regular files, for the lifetime of the object. A reader
// that opens one and waits for a writer would hang the test; after a grace period far beyond any
// real read, a guard thread opens each FIFO for writing and closes it again, so a waiting reader
// gets an empty file and returns, and the guard records that it had to. A reader that refuses
// FIFOs never waits, so the grace period only ever passes when the reader is wrong.

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class FifoTrap {
public:
    // Puts a FIFO at each path, in place of whatever stood there; throws when one cannot be made.
    explicit FifoTrap(QStringList paths, std::chrono::seconds grace = std::chrono::seconds(20));
    ~FifoTrap();   // stops the guard; the FIFOs stay
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    // Whether a reader was still waiting on one of the FIFOs when the grace period ran out.
    bool released_a_waiting_reader() const { return released_; }

private:
    void guard(std::chrono::seconds grace);
    void release_waiting_readers();

    QStringList paths_;
    std::atomic<bool> released_ = false;
    std::mutex mutex_;
    std::condition_variable stop_asked_;
    bool stopping_ = false;
    std::thread guard_;
};
