/*
 * Serves the game's few web pages from texts built into the program, in English, German and
 * Portuguese. The texts lie in a constant table with one entry for each language, and an entry
 * holds the same five pages. GamePage first picks the entry for the language, then the page for
 * the path, and hands both to Html, which puts the texts into one shared layout. Nothing is read
 * from disk or kept between calls, so a request depends on its path and language alone.
 */
#include "localhost/pages.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace pellora::localhost {
namespace {

// A null heading marks an unused section, whose text is then not looked at. A section that has a
// heading must have a text as well, because the fmt library throws on a null string.
struct Section {
  const char* heading;
  const char* text;
};

// The strings are put into the page as they stand, so they are HTML, not plain text: an ampersand
// or a less-than sign meant for the reader has to be written as an entity.
struct Page {
  const char* title;
  const char* lead;
  // Five is what the two longest pages, the terms and the privacy policy, fill. A page that lists
  // fewer gets null pointers in the rest: the German "Pellora bewerten" lists two sections, so
  // three stay unused. A sixth section does not compile until this size is raised.
  std::array<Section, 5> sections;
};

/// What this build does, said for the player: play money, stand-ins on this computer, and nothing sent elsewhere.
/// The store's pages stand in for an app store's, where this edition is not sold; a page leaves its unused sections
/// without a heading.
struct Wording {
  // The code that GamePage compares with the requested one, and also the page's "lang" attribute.
  // That attribute stands in single quotes, so the code must not contain one.
  std::string_view language;
  Page terms;
  Page privacy;
  // The line at the foot of every page of this language, the store's pages included, not just of
  // the two legal ones before it.
  const char* updated;
  // The entries below are filled in by position. This page and the two after it have the same
  // type, so swapping their texts would compile and show the wrong page under a path.
  Page rate;
  Page update;
  Page cash;
};

// English must stay first, since GamePage falls back to the first entry. A further language needs
// only another entry here, with all of its pages, as the search runs over the whole table. The
// statements describe how the game and its host behave, so a change in that behaviour has to be
// carried into each language. In the nested braces before a page's first section, the outer one
// opens the std::array, the next its inner array and the third the section itself.
constexpr Wording kWordings[] = {
    {"en",
     {"Terms of Use",
      "Pellora is a coin-pusher game played for fun. By playing it you accept these terms.",
      {{{"Play money",
         "Chips, dollars, points and prizes in Pellora are play money. They have no value outside the game and cannot "
         "be bought, sold or exchanged for real money or goods."},
        {"Cash-outs and gift cards",
         "This edition of Pellora answers its own requests on this computer. A cash-out or gift card application is "
         "recorded and listed under Transactions, but nothing is paid out and no gift card is sent."},
        {"Adverts and sign-in",
         "The adverts shown are Pellora's own and are marked as adverts. No advert network, sign-in or payment service "
         "is contacted; the sign-in screen stands in for one."},
        {"Other players",
         "The arena's rivals and the winners in the news line are made up by the game; no other player's data is "
         "shown."},
        {"As it is",
         "The game is offered as it is, without any promise of winnings. We may change these terms with a new version "
         "of the game."}}}},
     {"Privacy Policy",
      "Pellora keeps what it needs on this computer and sends nothing anywhere else.",
      {{{"What is stored",
         "Your progress (balances, machines, collection, arena points and settings), the table as you left it, and an "
         "install id and an advertising id that the game makes itself."},
        {"Where it is stored",
         "In the game's data folder on this computer. The part that answers the game's requests keeps its records "
         "there too: your player account, arena scores, and the e-mail address and phone number that you type into a "
         "cash-out."},
        {"What is sent",
         "The game talks only to that part, on this computer. Nothing is sent to an advert, analytics, sign-in or "
         "payment service, and no text message is sent: the verification code is shown on your screen."},
        {"What is not collected",
         "No contacts, no location and no profile of another service. The sign-in screen uses a sample profile."},
        {"Deleting your data", "Delete the game's data folder and everything that Pellora stored is gone."}}}},
     "Last updated with this version of the game.",
     {"Rate Pellora",
      "Thank you for wanting to rate Pellora!",
      {{{"No store to rate in",
         "This edition of Pellora is not sold in an app store, so there is no store page to leave your stars on. "
         "Your rating stays with the game on this computer."},
        {"Tell us more", "Contact Us, in the game's Help, writes us a mail with your words."}}}},
     {"Update Pellora",
      "A newer Pellora comes as a new build of the game.",
      {{{"How to update",
         "Install the new build as you installed this one. Your progress stays in the game's data folder, so the new "
         "build goes on where you left off."}}}},
     {"Cash store",
      "Pellora's chips and dollars are play money.",
      {{{"Nothing is paid here",
         "This edition pays nothing out and sells nothing. A cash-out or gift card application made in the game is "
         "recorded and listed under Transactions, and nothing is paid."},
        {"Keep playing", "Go back to the game: what falls over the front edge is yours to keep in the game."}}}}},
    {"de",
     {"Nutzungsbedingungen",
      "Pellora ist ein Münzschieber-Spiel zum Spaß. Wer es spielt, nimmt diese Bedingungen an.",
      {{{"Spielgeld",
         "Chips, Dollar, Punkte und Preise sind in Pellora Spielgeld. Außerhalb des Spiels haben sie keinen Wert und "
         "können weder gekauft noch verkauft oder gegen echtes Geld oder Waren getauscht werden."},
        {"Auszahlungen und Gutscheine",
         "Diese Ausgabe von Pellora beantwortet ihre Anfragen selbst, auf diesem Computer. Ein Antrag auf Auszahlung "
         "oder Gutschein wird festgehalten und unter Auszahlungen gezeigt, es wird aber nichts ausgezahlt und kein "
         "Gutschein verschickt."},
        {"Werbung und Anmeldung",
         "Die gezeigte Werbung ist Pelloras eigene und als Anzeige gekennzeichnet. Kein Werbenetz, kein Anmelde- und "
         "kein Zahlungsdienst wird kontaktiert; die Anmeldeseite steht nur für einen solchen."},
        {"Andere Spieler",
         "Die Gegner in der Arena und die Gewinner im Laufband erfindet das Spiel; Daten anderer Spieler werden nicht "
         "gezeigt."},
        {"Wie es ist",
         "Das Spiel wird angeboten, wie es ist, ohne jedes Gewinnversprechen. Mit einer neuen Version des Spiels "
         "können "
         "sich diese Bedingungen ändern."}}}},
     {"Datenschutzerklärung",
      "Pellora speichert, was es braucht, auf diesem Computer und sendet nichts anderswohin.",
      {{{"Was gespeichert wird",
         "Dein Spielstand (Guthaben, Maschinen, Sammlung, Arenapunkte und Einstellungen), der Tisch, wie du ihn "
         "verlassen hast, sowie eine Installations- und eine Werbe-ID, die das Spiel selbst erzeugt."},
        {"Wo es gespeichert wird",
         "Im Datenordner des Spiels auf diesem Computer. Der Teil, der die Anfragen des Spiels beantwortet, führt dort "
         "auch seine Einträge: dein Spielerkonto, die Arenapunkte sowie die E-Mail-Adresse und Telefonnummer, die du "
         "bei einer Auszahlung eingibst."},
        {"Was gesendet wird",
         "Das Spiel spricht nur mit diesem Teil, auf diesem Computer. An Werbe-, Analyse-, Anmelde- oder "
         "Zahlungsdienste geht nichts, und es wird keine SMS verschickt: Der Bestätigungscode erscheint auf deinem "
         "Bildschirm."},
        {"Was nicht erhoben wird",
         "Keine Kontakte, kein Standort und kein Profil eines anderen Dienstes. Die Anmeldeseite nutzt ein "
         "Beispielprofil."},
        {"Deine Daten löschen",
         "Lösche den Datenordner des Spiels, und alles, was Pellora gespeichert hat, ist fort."}}}},
     "Stand: diese Version des Spiels.",
     {"Pellora bewerten",
      "Danke, dass du Pellora bewerten möchtest!",
      {{{"Kein Store zum Bewerten",
         "Diese Ausgabe von Pellora wird in keinem App-Store verkauft, daher gibt es keine Store-Seite für deine "
         "Sterne. Deine Bewertung bleibt beim Spiel auf diesem Computer."},
        {"Sag uns mehr", "Kontakt, in der Hilfe des Spiels, schreibt uns eine Mail mit deinen Worten."}}}},
     {"Pellora aktualisieren",
      "Ein neueres Pellora kommt als neuer Build des Spiels.",
      {{{"So aktualisierst du",
         "Installiere den neuen Build so, wie du diesen installiert hast. Dein Spielstand bleibt im Datenordner des "
         "Spiels, also geht es im neuen Build dort weiter, wo du aufgehört hast."}}}},
     {"Geldshop",
      "Chips und Dollar sind in Pellora Spielgeld.",
      {{{"Hier wird nichts ausgezahlt",
         "Diese Ausgabe zahlt nichts aus und verkauft nichts. Ein Antrag auf Auszahlung oder Gutschein im Spiel wird "
         "festgehalten und unter Auszahlungen gezeigt, es wird aber nichts ausgezahlt."},
        {"Weiterspielen", "Zurück ins Spiel: Was über die Vorderkante fällt, gehört dir, im Spiel."}}}}},
    {"pt",
     {"Termos de Uso",
      "Pellora é um jogo de empurrar moedas feito para diversão. Ao jogar, você aceita estes termos.",
      {{{"Dinheiro de brincadeira",
         "Fichas, dólares, pontos e prêmios do Pellora são dinheiro de brincadeira. Não valem nada fora do jogo e não "
         "podem ser comprados, vendidos nem trocados por dinheiro de verdade ou mercadorias."},
        {"Saques e vales-presente",
         "Esta edição do Pellora responde aos próprios pedidos neste computador. Um pedido de saque ou de "
         "vale-presente "
         "é registrado e aparece em Transações, mas nada é pago e nenhum vale é enviado."},
        {"Anúncios e login",
         "Os anúncios mostrados são do próprio Pellora e vêm marcados como anúncio. Nenhuma rede de anúncios, serviço "
         "de login ou de pagamento é contatado; a tela de login apenas faz as vezes de um."},
        {"Outros jogadores",
         "Os rivais da arena e os ganhadores do letreiro são inventados pelo jogo; nenhum dado de outro jogador é "
         "mostrado."},
        {"No estado em que está",
         "O jogo é oferecido no estado em que está, sem promessa de ganhos. Estes termos podem mudar com uma nova "
         "versão do jogo."}}}},
     {"Política de Privacidade",
      "O Pellora guarda o que precisa neste computador e não envia nada para nenhum outro lugar.",
      {{{"O que é guardado",
         "Seu progresso (saldos, máquinas, coleção, pontos da arena e configurações), a mesa como você a deixou, e um "
         "ID de instalação e um ID de publicidade que o próprio jogo cria."},
        {"Onde é guardado",
         "Na pasta de dados do jogo, neste computador. A parte que responde aos pedidos do jogo também guarda ali seus "
         "registros: sua conta de jogador, os pontos da arena, e o e-mail e o telefone que você digita num saque."},
        {"O que é enviado",
         "O jogo só conversa com essa parte, neste computador. Nada vai para serviços de anúncios, análise, login ou "
         "pagamento, e nenhum SMS é enviado: o código de verificação aparece na sua tela."},
        {"O que não é coletado",
         "Nenhum contato, nenhuma localização e nenhum perfil de outro serviço. A tela de login usa um perfil de "
         "exemplo."},
        {"Apagar seus dados", "Apague a pasta de dados do jogo e tudo o que o Pellora guardou desaparece."}}}},
     "Atualizado com esta versão do jogo.",
     {"Avaliar o Pellora",
      "Obrigado por querer avaliar o Pellora!",
      {{{"Nenhuma loja para avaliar",
         "Esta edição do Pellora não é vendida em loja de aplicativos, então não há página de loja para as suas "
         "estrelas. Sua avaliação fica com o jogo neste computador."},
        {"Conte mais", "Fale conosco, na Ajuda do jogo, nos escreve um e-mail com as suas palavras."}}}},
     {"Atualizar o Pellora",
      "Um Pellora mais novo chega como uma nova versão do jogo.",
      {{{"Como atualizar",
         "Instale a nova versão como você instalou esta. Seu progresso fica na pasta de dados do jogo, então a nova "
         "versão continua de onde você parou."}}}},
     {"Loja de saque",
      "As fichas e os dólares do Pellora são dinheiro de brincadeira.",
      {{{"Nada é pago aqui",
         "Esta edição não paga nada e não vende nada. Um pedido de saque ou de vale-presente feito no jogo é "
         "registrado e aparece em Transações, mas nada é pago."},
        {"Continue jogando", "Volte ao jogo: o que cai pela borda da frente é seu, dentro do jogo."}}}}},
};

// Builds the whole document in memory, sections first and then the frame around them. The
// arguments come from the table above, so text from a request does not reach the page.
std::string Html(std::string_view language, const Page& page, const char* updated) {
  std::string body;
  for (const Section& section : page.sections) {
    // Without this test the unused sections would be formatted too, and their null pointers would
    // make the fmt library throw. An unused section is skipped rather than ending the loop, so a
    // gap between two used ones does no harm.
    if (section.heading) body += fmt::format("<h2>{}</h2><p>{}</p>", section.heading, section.text);
  }
  // The arguments are numbered because the title appears twice, in the browser's title and in the
  // heading, and fmt does not allow numbered and unnumbered fields in one format string. The
  // charset line tells the browser to read the umlauts and accents as UTF-8. The styles sit in
  // attributes; a style sheet in this string would need each of its braces doubled, as fmt reads a
  // single one as a field.
  return fmt::format(
      "<!doctype html><html lang='{0}'><meta charset='utf-8'>"
      "<meta name='viewport' content='width=device-width,initial-scale=1'><title>Pellora: {1}</title>"
      "<body style='font:18px/1.5 sans-serif;max-width:40em;margin:auto;padding:2em 1em;background:#22104a;"
      "color:#fff'><h1 style='color:#ffd24a'>{1}</h1><p><b>{2}</b></p>{3}<p style='color:#b4c8e6'>{4}</p>",
      language, page.title, page.lead, body, updated);
}

}  // namespace

// For "/store/rate.html" and "de" the first loop settles on the second entry of the table, the
// third pair below matches the path, and the answer is the page "Pellora bewerten" with two headed
// sections. The same path with "fr" gives "Rate Pellora" in English.
std::optional<std::string> GamePage(std::string_view path, std::string_view language) {
  // Set before the search, so the pointer is valid whatever language is asked for, an empty one
  // included.
  const Wording* wording = &kWordings[0];
  for (const Wording& candidate : kWordings) {
    // The whole code has to match, in lower case: "de-AT" and "DE" both get English. The search
    // does not stop at a match, so if two entries shared a code, the later one would win.
    if (candidate.language == language) wording = &candidate;
  }
  // This list is made on each call because it points into the entry chosen above, and so it has to
  // come after that choice. It holds only pointers into the constant table; no text is copied
  // until a page is built.
  const std::pair<std::string_view, const Page*> pages[] = {
      {"/pellora/tos.html", &wording->terms}, {"/privacy_policy.html", &wording->privacy},
      {"/store/rate.html", &wording->rate},   {"/store/update.html", &wording->update},
      {"/store/cash.html", &wording->cash},
  };
  for (const auto& [pagePath, page] : pages) {
    // The path must match exactly, so one with a query string or a trailing slash finds no page.
    // The language passed on is that of the chosen entry, not the requested one, so a page that
    // fell back to English also declares itself English.
    if (pagePath == path) return Html(wording->language, *page, wording->updated);
  }
  // An unknown path gives no value instead of an error page, which leaves the answer to the
  // caller. The language plays no part in this: a known path has a page in each language.
  return std::nullopt;
}

}  // namespace pellora::localhost
