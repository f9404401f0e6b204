#include "sound/LibraryJobs.h"
#include "platform/Errors.h"

#include <QMetaObject>

LibraryJobs::LibraryJobs(QObject* parent) : QObject(parent) {}

LibraryJobs::~LibraryJobs()
{
    StopAll();
}

void LibraryJobs::Run(Work work, Done done)
{
    waiting.push_back({std::move(work), std::move(done)});
    if (!running)
        StartNext();
}

void LibraryJobs::StartNext()
{
    if (worker.joinable())
        worker.join();
    if (waiting.empty())
        return;
    Job job = std::move(waiting.front());
    waiting.erase(waiting.begin());
    running = true;
    runningDone = std::move(job.done);
    worker = std::thread([this, work = std::move(job.work)] {
        QString error;
        try {
            work(stop);
        } catch (const std::exception& e) {
            error = ExceptionMessage(e);
        } catch (...) {
            error = QStringLiteral("Bilinmeyen hata");
        }
        if (!stop)
            QMetaObject::invokeMethod(this, [this, error] { Finished(error); }, Qt::QueuedConnection);
    });
}

void LibraryJobs::Finished(const QString& error)
{
    if (worker.joinable())
        worker.join();
    running = false;
    const Done done = std::move(runningDone);
    runningDone = nullptr;
    // The next job starts first: a done that raises (its error goes to the exception
    // handler) leaves the queue running.
    StartNext();
    if (done)
        done(error);
}

void LibraryJobs::StopAll()
{
    waiting.clear();
    stop = true;
    if (worker.joinable())
        worker.join();
    running = false;
    runningDone = nullptr;
    stop = false;
}
