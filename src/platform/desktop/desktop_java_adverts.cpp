/*
 * Plays the Java side of the advert plug-ins: a question to the mediation, a rewarded video
 * network and a native advert. Each Define function registers static methods whose lambdas hold
 * the state behind them. A video goes round in a ring: init loads it, showing uses it up, and its
 * end loads the next. Listeners are called through RunOnUiThread, while loads and the native
 * advert's callback arrive through Later on the main thread.
 */
#include "platform/desktop/desktop_java_adverts.h"

#include "engine/scene/scene.h"
#include "platform/config.h"
#include "platform/desktop/desktop.h"

namespace pellora::platform::desktop {
namespace {

/// A method with no result.
template <class Body>
auto Void(Body body) {
  // JavaProxy's methods return a value, so an empty one is added after the body.
  return [body](const JavaArgs& args) {
    body(args);
    return JavaValue();
  };
}

class KorvelNetwork {
 public:
  explicit KorvelNetwork(DesktopJava& java) : mJava(java) {}

  void AddListener(JavaRef listener) { mListeners.push_back(std::move(listener)); }
  bool HasVideo() const { return mLoaded; }

  void Load() {
    const auto arrive = [this] {
      // Read on arrival, so a switch that changes during the load time still counts.
      const Config::StandIns& local = Config::Current().local;
      mLoaded = local.korvelFill && local.networkReachable;
      if (mLoaded) Tell({"onRewardedVideoLoadSuccess"});
    };
    Later(arrive, kLoadTime);
  }

  void Show() {
    // Taking the flag first uses the video up: a second call does nothing until another load has
    // succeeded.
    if (!std::exchange(mLoaded, false)) return;
    const auto close = [this](bool watched) {
      watched ? Tell({"onRewardedVideoCompleted", "onRewardedVideoClosed"}) : Tell({"onRewardedVideoClosed"});
      Load();
    };
    // With the switch off, no screen is opened. Listeners then hear only that the video closed,
    // without a start or a completion, and the next load begins.
    if (!Config::Current().local.rewardedPlays || !StandInScreen::OpenCovering("KorvelVideo", close)) {
      return close(false);
    }
    Tell({"onRewardedVideoStarted"});
  }

 private:
  void Tell(std::vector<const char*> methods) {
    // The task takes its own copy of the listeners, as it runs on a worker while the list may
    // grow. One added later misses this event.
    mJava.RunOnUiThread([methods, listeners = mListeners] {
      // All the methods go in one task, so each listener hears of the completion before the
      // closing. Separate tasks could swap places.
      for (const char* method : methods) {
        for (const JavaRef& listener : listeners) listener->Call(method);
      }
    });
  }

  DesktopJava& mJava;
  std::vector<JavaRef> mListeners;
  bool mLoaded = false;
};

/// The advert that shows, and the next one: built out of sight with its pictures painted, as a plug-in loads its next
/// advert while one shows, so that it fades in whole with the dialog that shows it.
struct NativeAdverts {
  Ref<StandInScreen> shown;
  Ref<StandInScreen> next;
};

/// The plug-in's instance. It is made on the interface thread and used on the main one.
JavaRef MakeNativeAdvert(const std::string& className, const std::string& placement) {
  // The three methods share this pair, which lives as long as the proxy. It starts empty, so no
  // screen is made on the interface thread.
  const auto adverts = std::make_shared<NativeAdverts>();
  const auto ready = [](const JavaArgs&) {
    return Config::Current().local.nativeFill && Config::Current().local.networkReachable;
  };
  const auto show = [adverts, placement](const JavaArgs&) {
    if (adverts->shown) return;
    // The first show finds nothing prepared and opens a screen on the spot; later ones take the
    // screen built during the show before.
    adverts->shown = adverts->next ? adverts->next : Ref<StandInScreen>(StandInScreen::OpenAhead("NativeAdvert"));
    if (!adverts->shown) return;
    adverts->shown->FadeIn();
    adverts->next = StandInScreen::OpenAhead("NativeAdvert");
    // The receiver is looked up when the callback runs, as the scene may have changed by then.
    Later([placement] {
      if (Node* receiver = Scene::Find("FaceBookNative")) receiver->SendMessage("Native_FBNative_Callback", placement);
    });
  };
  const auto hide = [adverts](const JavaArgs&) {
    // Emptying the slot before the fade lets the next advert show while this one is still fading
    // out.
    if (const Ref<StandInScreen> shown = std::exchange(adverts->shown, nullptr)) shown->FadeOut();
  };
  return std::make_shared<JavaProxy>(
      className, JavaProxy::Methods{{"isNativeReaday", ready}, {"showNative", Void(show)}, {"hideNative", Void(hide)}});
}

}  // namespace

// The mediation is held by reference, so it must live for as long as the class can be called.
void DefineMediationClass(DesktopJava& java, const DesktopMediation& mediation) {
  const auto network = [&mediation](const JavaArgs& args) {
    return std::string(mediation.IsLoaded(JavaCast<std::string>(args.at(0))) ? DesktopMediation::kNetwork : "");
  };
  java.Define("com.dezuzedez.mopub.MoPub", {{"getAdLoadedNetworkId", network}});
}

void DefineKorvelClasses(DesktopJava& java) {
  // Both classes hold the same network: init on the one loads the video that the other shows.
  const auto network = std::make_shared<KorvelNetwork>(java);
  java.Define("com.korvel.ads.KorvelAd", {{"setDebug", Void([](const JavaArgs&) {})},
                                          {"init", Void([network](const JavaArgs&) { network->Load(); })}});

  const auto listen = [network](const JavaArgs& args) { network->AddListener(JavaCast<JavaRef>(args.at(0))); };
  // With an argument, the question is whether it outbids that mediated network.
  const auto has = [network](const JavaArgs& args) {
    return network->HasVideo() && (args.empty() || Config::Current().local.korvelOutbids);
  };
  java.Define("com.korvel.ads.KorvelRewardedVideos",
              {{"addRewardedVideoListener", Void(listen)},
               {"hasRewardedVideo", has},
               {"showRewardedVideo", Void([network](const JavaArgs&) { network->Show(); })}});
}

void DefineNativeAdvertClass(DesktopJava& java) {
  static constexpr char kClass[] = "com.kv.fbnative.KVFBNative";
  // onCreate may run on the interface thread while the main one asks for the instance, so both
  // take the lock.
  struct PlugIn {
    std::mutex lock;
    JavaRef instance;
  };
  const auto plugIn = std::make_shared<PlugIn>();
  const auto create = [plugIn](const JavaArgs& args) {
    const std::scoped_lock held(plugIn->lock);
    // A second onCreate replaces the instance; holders of the old one keep it and its screens.
    plugIn->instance = MakeNativeAdvert(kClass, JavaCast<std::string>(args.at(1)));
  };
  const auto instance = [plugIn](const JavaArgs&) {
    const std::scoped_lock held(plugIn->lock);
    // Null until onCreate has run.
    return plugIn->instance;
  };
  java.Define(kClass, {{"onCreate", Void(create)}, {"getInstance", instance}});
}

}  // namespace pellora::platform::desktop
