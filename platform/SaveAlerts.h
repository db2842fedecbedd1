#pragma once

/// Tells the player when saved progress could not be read, and when new progress can't be written. The services front
/// end owns it.
class SaveAlerts {
public:
    /// Nothing is said before the first profile has been loaded.
    void noteLoad(bool wasUnreadable);
    /// Once a frame. A disk that keeps refusing is reported once.
    void update();

private:
    bool m_hasLoaded = false;
    bool m_isDamageUntold = false;
    bool m_isFailureTold = false;
    int m_damagedFilesTold = 0;
};
