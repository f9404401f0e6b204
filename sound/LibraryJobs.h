#pragma once
// The melody library's file work (copies into the library, scrambling) on a thread beside
// the window thread, so that a bell due meanwhile rings on time however large the files or
// slow the medium. Jobs run one after another in the order given; each job's result is
// taken on the window thread once it is done.
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class LibraryJobs : public QObject {
public:
    // work runs on the worker thread and touches no widget; it looks at stop between its
    // steps. done runs on the window thread afterwards, with the message of what work
    // raised (empty when it raised nothing).
    using Work = std::function<void(const std::atomic_bool& stop)>;
    using Done = std::function<void(const QString& error)>;

    explicit LibraryJobs(QObject* parent = nullptr);
    ~LibraryJobs() override;

    void Run(Work work, Done done);
    // A job runs or waits.
    bool Busy() const { return running || !waiting.empty(); }
    // The running job is asked to stop and waited for; waiting jobs are dropped.
    void StopAll();

private:
    struct Job {
        Work work;
        Done done;
    };
    void StartNext();
    void Finished(const QString& error);

    std::vector<Job> waiting;
    Done runningDone;
    bool running = false;
    std::atomic_bool stop{false};
    std::thread worker;
};
