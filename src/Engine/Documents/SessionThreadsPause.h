#pragma once

class AppEngine;

// Stops every open window's analysis threads and its document's background computations for the
// length of an operation that reads or rewrites the audio stores; when it ends, each window that
// is still open analyses again and each pitch track that was stopped part-way is computed again.
// Main thread only.
class SessionThreadsPause {
public:
    explicit SessionThreadsPause(AppEngine& engine);
    ~SessionThreadsPause();
    SessionThreadsPause(const SessionThreadsPause&) = delete;
    SessionThreadsPause& operator=(const SessionThreadsPause&) = delete;

private:
    AppEngine& m_engine;
};
