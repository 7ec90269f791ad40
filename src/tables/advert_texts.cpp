/*
 * Holds the wording of the house adverts and of the consent and login screens in three languages,
 * and finds a text by its key. The table is built on the first call and then shared by all later
 * ones; its cells are views of string literals, so they stay valid for the whole run. A lookup
 * walks the rows, picks the column of the current language and hands back a string of its own.
 * Placeholders such as "{0}" come back unfilled, so filling them is left to the caller.
 */
#include "tables/advert_texts.h"

#include "foundation/local_language.h"
#include "foundation/logger.h"

namespace pellora {

// To the player, chips are "tokens", dollars are "cash", and a unit of energy is a "nickel". "{0}" is a number.
const std::vector<AdvertText>& AdvertTexts() {
  // clang-format off
  static const std::vector<AdvertText> kRows = {
      // What marks every advert, and the native card's label.
      {"mark", "Ad", "Anzeige", "Anúncio"},
      {"sponsored", "Sponsored", "Gesponsert", "Patrocinado"},
      {"play", "Play now", "Jetzt spielen", "Jogar agora"},
      {"play_short", "Play", "Spielen", "Jogar"},
      {"tagline", "Pellora · Free coin pusher", "Pellora · Gratis-Münzschieber", "Pellora · Empurra-moedas grátis"},

      // Rewarded video
      {"video_reward_in", "Reward in {0} s", "Belohnung in {0} s", "Recompensa em {0} s"},
      {"video_earned", "Reward earned!", "Belohnung verdient!", "Recompensa ganha!"},
      {"video_collect", "Collect reward", "Belohnung holen", "Pegar recompensa"},
      {"video_leave_title", "Close the video?", "Video schließen?", "Fechar o vídeo?"},
      {"video_leave_text", "If you close it now, you lose your reward.",
       "Wenn du jetzt schließt, verlierst du deine Belohnung.",
       "Se fechar agora, você perde a recompensa."},
      {"video_resume", "Keep watching", "Weiter ansehen", "Continuar vendo"},
      {"video_leave", "Close video", "Schließen", "Fechar vídeo"},

      // The creatives: a headline and a line each.
      {"gold_rush", "Strike it rich in Gold Rush", "Reich werden im Gold Rush", "Fique rico no Gold Rush"},
      {"gold_rush_line", "Push tokens and cash off the richest table in the West.",
       "Schieb Tokens und Bargeld vom reichsten Tisch des Westens.",
       "Empurre fichas e dinheiro da mesa mais rica do Oeste."},
      {"machines", "Twelve machines to collect", "Zwölf Automaten sammeln", "Colecione doze máquinas"},
      {"machines_line", "From Sakura to the Temple: unlock them all with your tokens.",
       "Von Sakura bis zum Tempel: Schalte alle mit deinen Tokens frei.",
       "Do Sakura ao Templo: libere todas com suas fichas."},
      {"interstellar", "Push coins among the stars", "Münzen schieben zwischen den Sternen",
       "Empurre moedas entre as estrelas"},
      {"interstellar_line", "The Interstellar machine is waiting for you.",
       "Der Interstellar-Automat wartet auf dich.",
       "A máquina Interstellar está esperando por você."},
      {"sakura", "Cherry blossoms and gold", "Kirschblüten und Gold", "Flores de cerejeira e ouro"},
      {"sakura_line", "Drop a coin on the Sakura machine, free every day.",
       "Wirf eine Münze in den Sakura-Automaten, jeden Tag gratis.",
       "Jogue uma moeda na máquina Sakura, grátis todo dia."},
      {"fever", "Fill the fever bar", "Füll den Fieberbalken", "Encha a barra de febre"},
      {"fever_line", "Every piece you win fills it. In fever, cash falls more often.",
       "Jedes gewonnene Stück füllt ihn. Im Fieber fällt öfter Bargeld.",
       "Cada peça ganha enche a barra. Na febre, cai mais dinheiro."},
      {"piggy", "Your piggy bank is filling up", "Dein Sparschwein wird voll", "Seu cofrinho está enchendo"},
      {"piggy_line", "Every win feeds it. Break it open for a big payout.",
       "Jeder Gewinn füttert es. Knack es für eine große Auszahlung.",
       "Cada vitória o alimenta. Quebre-o para um grande prêmio."},
      {"arena", "Top the daily arena", "Sei Erster in der Tagesarena", "Lidere a arena do dia"},
      {"arena_line", "Win pieces, pass your rivals and take the top prize.",
       "Gewinne Stücke, überhole deine Rivalen und hol den Hauptpreis.",
       "Ganhe peças, passe seus rivais e leve o prêmio maior."},
      {"slot", "Hit the slot pocket", "Triff das Slot-Loch", "Acerte a caçapa do slot"},
      {"slot_line", "A coin in the moving pocket spins the slot for towers and jackpots.",
       "Eine Münze im wandernden Loch dreht den Slot: Türme und Jackpots.",
       "Uma moeda na caçapa móvel gira o slot: torres e jackpots."},

      // Offerwall
      {"offers_title", "Free rewards", "Gratis-Belohnungen", "Recompensas grátis"},
      {"offers_line", "Finish an offer and its reward comes to you.",
       "Schließ ein Angebot ab und hol dir die Belohnung.",
       "Conclua uma oferta e receba a recompensa."},
      {"offer_survey", "Answer a short survey", "Beantworte eine kurze Umfrage", "Responda a uma pesquisa rápida"},
      {"offer_machine", "Play the Gold Rush machine", "Spiel am Gold-Rush-Automaten", "Jogue na máquina Gold Rush"},
      {"offer_level", "Reach collection level 10", "Erreiche Sammelstufe 10", "Chegue ao nível 10 da coleção"},
      {"offer_go", "Go", "Los", "Ir"},
      {"offer_done", "Done", "Erledigt", "Feito"},
      {"offers_footer", "Rewards arrive a few seconds after you close this page.",
       "Belohnungen kommen wenige Sekunden, nachdem du die Seite schließt.",
       "As recompensas chegam segundos depois de fechar esta página."},

      // The consent question of the advert partners
      {"consent_title", "Adverts that suit you?", "Passende Werbung?", "Anúncios do seu gosto?"},
      {"consent_text",
       "Pellora and its advertising partners ask to use your device's advertising ID to show adverts that "
       "suit you. You can play just the same if you decline.",
       "Pellora und seine Werbepartner möchten die Werbe-ID deines Geräts nutzen, um dir passende Werbung zu "
       "zeigen. Du kannst genauso spielen, wenn du ablehnst.",
       "O Pellora e seus parceiros de anúncios querem usar o ID de publicidade do aparelho para mostrar anúncios do "
       "seu gosto. Você joga do mesmo jeito se recusar."},
      {"consent_agree", "Agree", "Zustimmen", "Aceitar"},
      {"consent_decline", "No, thanks", "Nein, danke", "Não, obrigado"},

      // The login service's sheet. "{0}" is the first name of the profile.
      {"login_service", "Facebook", "Facebook", "Facebook"},
      {"login_asks", "Pellora asks for access to:", "Pellora bittet um Zugriff auf:", "O Pellora pede acesso a:"},
      {"login_profile", "Your name and profile picture", "Deinen Namen und dein Profilbild",
       "Seu nome e foto do perfil"},
      {"login_email", "Your e-mail address", "Deine E-Mail-Adresse", "Seu endereço de e-mail"},
      {"login_friends", "Your friends list", "Deine Freundesliste", "Sua lista de amigos"},
      {"login_continue", "Continue as {0}", "Weiter als {0}", "Continuar como {0}"},
      {"login_cancel", "Cancel", "Abbrechen", "Cancelar"},
      {"login_promise", "Pellora never sees your password and cannot post anything for you.",
       "Pellora sieht nie dein Passwort und kann nichts in deinem Namen posten.",
       "O Pellora nunca vê sua senha e não pode publicar nada por você."},
  };
  // clang-format on
  return kRows;
}

// Returns a copy, so the caller may change the text or fill in its number without touching the
// table. For "video_reward_in" in German it gives "Belohnung in {0} s", with the placeholder still
// in it. The key is only read during the call, so a view of a temporary string will do.
std::string AdvertWords(std::string_view key) {
  // A plain walk from the top, so the rows can stand in any order and be grouped by screen. Keys
  // have to be unique: of two rows with the same key the first would answer, and the second would
  // never be seen.
  for (const AdvertText& row : AdvertTexts()) {
    // Compares the whole key, with case: "play" does not stop at "play_short", nor "sakura" at
    // "sakura_line".
    if (row.key != key) continue;
    // The language is asked for at each lookup and not stored, so a change of language shows in
    // the next text fetched, while strings handed out earlier stay as they were. Every branch
    // returns, so the walk ends at the first matching row.
    switch (LocalLanguage::Current()) {
      // The cell is returned as it stands. A row with an empty German or Portuguese cell would
      // give an empty text and not fall back to English, so each row needs all four strings, in
      // the order key, English, German, Portuguese.
      case Language::German: return std::string(row.german);
      case Language::Portuguese: return std::string(row.portuguese);
      // Any other language gets English. A new one needs a column in `AdvertText`, a cell in every
      // row and a case here; without the case its players would go on seeing English.
      default: return std::string(row.english);
    }
  }
  // Reached only when no row has the key, for instance after a key was renamed in the table but
  // not at its caller.
  Logger::Error("No advert text \"" + std::string(key) + "\"");
  // The key itself stands in for the text, so a wrong key shows up on the screen as well as in the
  // log, and the caller needs no branch for a missing text.
  return std::string(key);
}

}  // namespace pellora
