#pragma once

#include "engine/bridge/JavaTable.h"
#include "host/standin/Links.h"
#include "host/standin/PracticeAccount.h"
#include "host/standin/PracticeAds.h"
#include "host/standin/PracticeStore.h"
#include "host/standin/Prompts.h"

/// The desktop has no Java side, so this plays its part: a store, an account with a cloud copy, and ads, all for
/// practice. No money moves and no ad is real, and whatever it shows says so.
///
/// It answers through the functions behind the native entry points, as a Java thread would. The game has no time-outs
/// there: a missing answer hangs a dialog and a doubled one pays twice, so each request is answered exactly once. What
/// must outlast a run is kept in the store, under keys that begin with "practice.". All of it runs on the frame thread.
namespace standin {

/// The table of Java methods, and the owner of the services behind it. Hand it to `engine::java::setBackend`.
class StandIn : public engine::java::Table {
public:
    StandIn();

    Prompts& prompts() { return m_prompts; }
    PracticeAccount& account() { return m_account; }
    PracticeAds& ads() { return m_ads; }
    Links& links() { return m_links; }

private:
    void defineStoreAndAccount();
    void defineAds();
    void defineViewsAndLinks();
    void defineAnalytics();
    void askToQuit();

    Prompts m_prompts;
    PracticeStore m_store{m_prompts};
    PracticeAccount m_account{m_prompts};
    PracticeAds m_ads{m_prompts};
    Links m_links{m_prompts};
};

/// Lets the stand-in answer the game's calls into Java, and show the engine's message boxes.
void install(const std::shared_ptr<StandIn>& standIn);

}  // namespace standin
