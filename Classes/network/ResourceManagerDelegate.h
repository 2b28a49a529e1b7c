#pragma once

// How the image downloader reports a running download to the start-up scene
// that started it. Called on the main thread.
class ResourceManagerDelegate {
public:
    // Every request of the download has been answered, well or not; the
    // downloader is idle again, so a new download may start from here.
    virtual void finishedResourceDownload() = 0;
    // One more answer arrived; `remaining` answers are still awaited (0 with
    // the last one, right before finishedResourceDownload).
    virtual void progress(int remaining) = 0;

protected:
    ~ResourceManagerDelegate() = default;
};
