#include <algorithm>

#include "engine/core/utf8.h"
#include "foundation/local_language.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

/// One text in every language, with the font sizes that German and Portuguese impose on its element (0: none).
struct Translations {
  const char* key;
  const char* english;
  const char* german;
  const char* portuguese;
  int germanSize = 0;
  int portugueseSize = 0;
};

// To the player, chips are "tokens", dollars are "cash", and a unit of energy is a "nickel".
// clang-format off
constexpr Translations kTexts[] = {
    {"@10000", "Shop", "Shop", "Loja"},  // Shop page title
    {"@10001", "Verify", "Bestätigen", "Verificar", 0, 43},  // Button: cash-out phone step
    {"@10002", "Loading", "Lädt", "Carregando"},  // Loading page, busy overlay, offerwall button
    {"@10003", "Machines", "Automaten", "Máquinas"},  // Menu tab, scene shop page
    {"@10004", "Cash Out", "Auszahlen", "Sacar"},  // Menu tab, cash-out title and button
    {"@10005", "SLOT", "SLOT", "SLOT"},  // Slot label
    {"@10006", "Out of Energy", "Keine Energie", "Sem energia", 50, 50},  // Title: both energy dialogs
    {"@10007", "Notice", "Hinweis", "Aviso", 50, 50},  // Title: message box
    {"@10008", "No Connection", "Kein Netz", "Sem conexão", 50, 50},  // Title: no network
    {"@10009", "Welcome Back!", "Da bist du ja!", "Olá de novo!", 50, 50},  // Title: gift, offline energy, upgrade gift
    // Tutorial step 3, after @10020
    {"@10010", "You'll get a chance to play the slot machine.",
     "Dann darfst du am Spielautomaten drehen.",
     "Você ganha uma rodada no caça-níquel."},
    {"@10011", "$777 is waiting!", "$777 warten auf dich!", "$777 esperam por você!"},  // Tutorial step 5, above @10033
    {"@10012", "Daily Rewards", "Tagesbonus", "Prêmios diários", 48, 48},  // Title: daily rewards
    {"@10013", "Try Again", "Noch einmal", "Tente de novo", 50, 50},  // Title and button: failed level
    // Tip: advert not ready
    {"@10014", "Video's not ready, Please try again later.",
     "Das Video ist nicht bereit. Versuche es später noch einmal.",
     "O vídeo não está pronto. Tente novamente mais tarde."},
    // Tip: no video
    {"@10015", "No video is available right now.",
     "Gerade ist kein Video verfügbar.",
     "Nenhum vídeo disponível no momento."},
    // Tutorial step 1
    {"@10016", "Tap the table to drop a coin. Each drop uses one energy.",
     "Tippe auf den Tisch, um eine Münze einzuwerfen. Jeder Wurf kostet eine Energie.",
     "Toque na mesa para soltar uma moeda. Cada jogada gasta uma energia."},
    // Tutorial step 2, coin guide tip
    {"@10017", "Everything you push over the front edge is yours!",
     "Alles, was über die vordere Kante fällt, gehört dir!",
     "Tudo o que cair pela borda da frente é seu!"},
    {"@10018", "Rules", "Regeln", "Regras", 50, 60},  // Title: arena rules
    // Disclaimer on iOS
    {"@10019", "* Apple is not sponsor, nor is it involved in any Pellora promotions, competitions or prizes. Age 17+",
     "* Apple ist weder Sponsor noch an Aktionen, Wettbewerben oder Preisen von Pellora beteiligt. Ab 17 "
     "Jahren",
     "* A Apple não patrocina nem participa de promoções, concursos ou prêmios do Pellora. Idade 17+"},
    // Tutorial step 3
    {"@10020", "Land a coin in the moving pocket!",
     "Triff mit einer Münze die wandernde Tasche!",
     "Acerte uma moeda na caçapa móvel!"},
    {"@10021", "Yesterday", "Gestern", "Ontem", 50, 50},  // Title: the arena's result
    // Above the missing amount: cash, tokens, machine
    {"@10022", "You still need", "Dir fehlen noch", "Ainda faltam", 38, 34},
    {"@10023", "Arena", "Arena", "Arena"},  // Arena title and button
    {"@10024", "RANK", "RANG", "POSIÇÃO"},  // Arena column
    {"@10025", "PLAYER", "SPIELER", "JOGADOR"},  // Arena column
    {"@10026", "POINTS", "PUNKTE", "PONTOS"},  // Arena column
    {"@10027", "PRIZE", "PREIS", "PRÊMIO"},  // Arena column
    {"@10028", "Ends in", "Endet in", "Termina em"},  // Before the arena's countdown
    // Arena rules
    {"@10029", "1. Every token you win today is one arena point.\n"
     "2. Watch an arena video for at least 20,000 bonus points.\n"
     "3. When the day ends, the top ten win: $10 for first place, $5 for second, $2 for third and $1 for "
     "places 4 to 10.\n"
     "4. Come back the next day to claim your prize. Everyone then starts again from zero.",
     "1. Jeder Token, den du heute gewinnst, zählt einen Punkt.\n"
     "2. Ein Arena-Video bringt mindestens 20.000 Bonuspunkte.\n"
     "3. Am Tagesende gewinnen die besten zehn: $10 für Platz 1, $5 für Platz 2, $2 für Platz 3 und $1 für "
     "die Plätze 4 bis 10.\n"
     "4. Hol deinen Preis am nächsten Tag ab. Dann beginnen alle wieder bei null.",
     "1. Cada ficha que você ganhar hoje vale um ponto.\n"
     "2. Um vídeo da arena rende pelo menos 20.000 pontos extras.\n"
     "3. No fim do dia, os dez melhores ganham: $10 para o 1º lugar, $5 para o 2º, $2 para o 3º e $1 do 4º "
     "ao 10º.\n"
     "4. Volte no dia seguinte para pegar seu prêmio. Depois, todos recomeçam do zero."},
    // Tutorial step 4
    {"@10030", "Raise the walls to guard the sides, or shake the table to loosen the pile.",
     "Sichere die Seiten mit den Wänden oder rüttle am Tisch, um den Haufen zu lockern.",
     "Erga as paredes para proteger os lados ou sacuda a mesa para soltar a pilha."},
    {"@10031", "Update", "Aktualisieren", "Atualizar", 0, 50},  // Button: new version
    // No network
    {"@10032", "Check your internet connection and try again.",
     "Prüfe deine Internetverbindung und versuche es noch einmal.",
     "Verifique sua conexão com a internet e tente novamente.", 0, 30},
    // Tutorial step 5
    {"@10033", "Find your rewards, tasks and the shop here.",
     "Hier findest du Prämien, Aufgaben und den Shop.",
     "Aqui ficam seus prêmios, as tarefas e a loja."},
    // Offline energy
    {"@10034", "Your energy grew while you were away. Watch a video to triple it!",
     "Deine Energie hat sich aufgeladen. Sieh dir ein Video an und verdreifache sie!",
     "Sua energia recarregou enquanto você esteve fora. Veja um vídeo para triplicar!", 28, 28},
    {"@10035", "How to Play", "Anleitung", "Como jogar"},  // Info page title and its button
    {"@10036", "Rate", "Bewerten", "Avaliar", 0, 40},  // Button: rating
    // Info rule 1, group A
    {"@10037", "1. You'll get a new nickel to drop every 9 Minites.",
     "1. Alle 9 Minuten bekommst du eine neue Münze.",
     "1. Você ganha uma nova moeda a cada 9 minutos."},
    // Info rule 1, group B
    {"@10038", "1. You'll get a new nickel to drop every 3 Seconds.",
     "1. Alle 3 Sekunden bekommst du eine neue Münze.",
     "1. Você ganha uma nova moeda a cada 3 segundos."},
    // Info rules 2 to 6, both groups
    {"@10039", "2. Tap the table to drop it in front of the pusher.\n"
     "3. Pieces pushed over the front edge are yours. Pieces that fall off the sides are lost.\n"
     "4. Coins pay tokens, banknotes pay cash and fruits join your collection.\n"
     "5. A piece in the moving pocket spins the reels. Three of a kind win.\n"
     "6. Spend your tokens on new machines.",
     "2. Tippe auf den Tisch, um sie vor den Schieber zu werfen.\n"
     "3. Was vorne herunterfällt, gehört dir. Was seitlich herunterfällt, ist verloren.\n"
     "4. Münzen bringen Tokens, Scheine bringen Geld, Früchte kommen in deine Sammlung.\n"
     "5. Ein Treffer in die wandernde Tasche dreht die Walzen. Drei Gleiche gewinnen.\n"
     "6. Für Tokens gibt es neue Automaten.",
     "2. Toque na mesa para soltá-la diante do empurrador.\n"
     "3. O que cai pela frente é seu. O que cai pelos lados é perdido.\n"
     "4. Moedas rendem fichas, notas rendem dinheiro e frutas vão para a sua coleção.\n"
     "5. Uma peça na caçapa móvel gira os rolos. Três iguais ganham.\n"
     "6. Use suas fichas em novas máquinas."},
    // Info rule 7, group A
    {"@10040", "7. Your energy is also refilled at 0:00, 9:30 and 17:30.",
     "7. Um 0:00, 9:30 und 17:30 Uhr wird deine Energie ganz aufgefüllt.",
     "7. Sua energia também é recarregada à 0h, às 9h30 e às 17h30."},
    // Info rule 7, group B
    {"@10041", "7. Win 300 pieces to start a fever: one minute of fast pushing and a rain of prizes.",
     "7. Nach 300 gewonnenen Teilen beginnt das Fieber: eine Minute Vollgas und Preisregen.",
     "7. Ganhe 300 peças para ativar a febre: um minuto a todo vapor, com chuva de prêmios."},
    {"@10042", "Help", "Hilfe", "Ajuda"},  // Help title and its button
    // Redeem hub, with the local host
    {"@10043", "Demo build: no real money or gift cards are paid out.",
     "Demo: Geld und Gutscheine werden nicht ausgezahlt.",
     "Demonstração: nenhum dinheiro ou vale é pago.", 23, 23},
    {"@10044", "Special Pieces", "Sonderteile", "Peças especiais", 40, 38},  // Info heading
    {"@10045", "Your Phone", "Dein Handy", "Seu celular", 46, 0},  // Title: cash-out phone step
    {"@10046", "OK", "OK", "OK"},  // Button
    {"@10047", "Watch", "Ansehen", "Assistir"},  // Button: any rewarded video
    {"@10048", "Free", "Gratis", "Grátis"},  // Button
    {"@10049", "Buy", "Kaufen", "Comprar"},  // Button
    {"@10050", "Claim", "Abholen", "Pegar"},  // Button
    {"@10051", "Play", "Spielen", "Jogar"},  // Button
    {"@10052", "Back", "Zurück", "Voltar"},  // Button and menu tab
    {"@10053", "Send", "Senden", "Enviar"},  // Button: feedback, verification code
    {"@10054", "Next", "Weiter", "Avançar"},  // Button: tutorial, forms, next level
    {"@10055", "Redeem", "Einlösen", "Resgatar"},  // Button, menu tab and hub title
    {"@10056", "No, thanks", "Nein, danke", "Agora não"},  // Button: declines an offer
    {"@10057", "Details", "Details", "Detalhes"},  // Button: the hub's tasks
    {"@10058", "Reel Prizes", "Walzengewinne", "Prêmios dos rolos", 38, 38},  // Info heading
    {"@10059", "You won", "Dein Gewinn", "Você ganhou", 45, 45},  // Above a prize: fever summary, piggy bank
    {"@10060", "Bonus", "Bonus", "Bônus"},  // Button: collection level
    {"@20000", "Settings", "Einstellungen", "Ajustes"},  // Settings title
    // Energy dialog
    {"@20001", "Watch a video to get extra 40 nickels.",
     "Ein Video bringt 40 Münzen.",
     "Veja um vídeo e ganhe 40 moedas.", 50, 50},
    {"@20002", "Sound", "Ton", "Som"},  // Settings switch
    {"@20003", "Upgrade", "Aufwerten", "Melhorar", 0, 44},  // Button: collection level
    {"@20004", "Vibration", "Vibration", "Vibração"},  // Settings switch
    // One-dollar gift, upgrade gift, daily rewards
    {"@20005", "Here is a gift for coming back!",
     "Schön, dass du wieder da bist. Hier ist dein Geschenk!",
     "Aqui está um presente pela sua volta!", 34, 34},
    // Rating
    {"@20006", "Tap the stars to rate us.",
     "Wie viele Sterne gibst du uns?",
     "Toque nas estrelas para nos avaliar.", 37, 37},
    {"@20007", "New Machine", "Neuer Automat", "Nova máquina", 48, 48},  // Title: buying a machine
    // Fever summary
    {"@20008", "Watch a video to get a chance to double reward",
     "Sieh dir ein Video an und verdopple den Gewinn",
     "Veja um vídeo para dobrar o prêmio", 36, 36},
    {"@20009", "Upgrade Awards", "Mehr Gewinn", "Prêmio em dobro"},  // Title: fever summary
    {"@20010", "FEVER!", "FIEBER!", "FEBRE!"},  // Fever title and bar
    // New version
    {"@20011", "A new version of Pellora is ready.",
     "Eine neue Version von Pellora ist da.",
     "Uma nova versão do Pellora chegou.", 0, 38},
    {"@20012", "BIG WIN", "SUPERGEWINN", "SUPERPRÊMIO"},  // Big-win overlay
    {"@20013", "MEGA WIN", "MEGAGEWINN", "MEGAPRÊMIO"},  // Jackpot overlay
    // Above the countdown when no videos are left
    {"@20014", "You have watched all your videos. More arrive in:",
     "Du hast alle Videos gesehen. Neue gibt es in:",
     "Você já viu todos os vídeos. Novos chegam em:", 28, 30},
    {"@20015", "Coins", "Münzen", "Moedas"},  // Coin shop page
    {"@20016", "Gift Card", "Gutschein", "Vale-presente"},  // Gift-card offer and history row
    // The hub's tip on the redeem page
    {"@20017", "Win tokens and cash on the table. Once you reach an offer's amount, tap Redeem to apply for it.",
     "Gewinne Tokens und Geld am Tisch. Hast du den Betrag eines Angebots erreicht, tippe auf Einlösen.",
     "Ganhe fichas e dinheiro na mesa. Ao atingir o valor de uma oferta, toque em Resgatar.", 27, 30},
    // The hub's tip on the shop pages
    {"@20018", "Spend your winnings on a new look. Tap an item you own to switch it on or off.",
     "Gönn dir von deinem Gewinn einen neuen Look. Tippe auf einen gekauften Artikel, um ihn an- oder "
     "abzuwählen.",
     "Use seus ganhos em um novo visual. Toque em um item comprado para ativar ou desativar.", 27, 30},
    {"@20019", "Offers", "Angebote", "Ofertas"},  // Offerwall button
    {"@20020", "Your Email", "Deine E-Mail-Adresse", "Seu e-mail", 37, 50},  // Title: cash-out e-mail step
    {"@20021", "Terms of Use", "Bedingungen", "Termos de uso"},  // Help button, terms title
    {"@20022", "Privacy Policy", "Datenschutz", "Privacidade"},  // Help button
    // Offerwall dialog
    {"@20023", "Finish offers from our partners to earn tokens and energy. Your reward arrives when you return.",
     "Schließe Angebote unserer Partner ab und verdiene Tokens und Energie. Die Belohnung kommt, sobald du "
     "zurück bist.",
     "Conclua ofertas dos nossos parceiros e ganhe fichas e energia. O prêmio chega quando você voltar.", 29, 33},
    {"@20024", "Log In", "Anmelden", "Entrar", 0, 47},  // Button and title: Facebook login
    {"@20025", "Contact Us", "Kontakt", "Fale conosco"},  // Help button
    {"@20026", "Level Up!", "Neue Stufe!", "Novo nível!", 0, 44},  // Title: collection level gained
    // Disclaimer on Android
    {"@20027", "* Google is not sponsor, nor is it involved in any Pellora\n"
     " promotions, competitions or prizes. Age 17+",
     "* Google ist weder Sponsor noch an Aktionen, Wettbewerben\n"
     " oder Preisen von Pellora beteiligt. Ab 17 Jahren",
     "* O Google não patrocina nem participa de promoções,\n"
     " concursos ou prêmios do Pellora. Idade 17+"},
    {"@20028", "Transactions", "Auszahlungen", "Transações"},  // Help button, cash-out history title
    // Task not finished
    {"@20029", "This task is not finished, so there is nothing to redeem.",
     "Diese Aufgabe ist nicht erfüllt, also gibt es nichts einzulösen.",
     "Esta tarefa não foi concluída, então não há nada para resgatar."},
    {"@20030", "Not Enough Tokens", "Zu wenig Tokens", "Faltam fichas", 38, 44},  // Title: missing tokens
    {"@20031", "Not Enough Cash", "Zu wenig Geld", "Falta dinheiro", 38, 44},  // Title and tip: missing cash
    {"@20032", "Not Yet!", "Noch nicht!", "Ainda não!", 38, 44},  // Title: task not finished
    {"@20033", "One More Chance", "Noch eine Chance", "Mais uma chance", 44, 44},  // Title: once-more offers
    // Once-more offers
    {"@20034", "Watch a video to get extra slot chance",
     "Ein Video bringt einen Extradreh",
     "Veja um vídeo e gire de novo", 50, 50},
    // Cash guide tip
    {"@20035", "Banknotes add to your cash.", "Scheine erhöhen dein Guthaben.", "As notas aumentam seu saldo."},
    // Fruit grid, collection page and guide tip
    {"@20036", "Push fruits over the edge to collect them.",
     "Schiebe Früchte über die Kante, um sie zu sammeln.",
     "Empurre as frutas pela borda para colecioná-las."},
    {"@20037", "Feedback", "Feedback", "Sua opinião", 50, 50},  // Title: feedback
    // Feedback prompt
    {"@20038", "What could we do better?", "Was können wir besser machen?", "O que podemos melhorar?"},
    {"@20039", "New Version", "Neue Version", "Nova versão", 48, 48},  // Title: new version
    {"@20040", "Not found", "Fehlt noch", "Falta achar"},  // Collection level: an empty slot
    {"@20041", "Having Fun?", "Macht's Spaß?", "Está gostando?", 48, 48},  // Title: rating
    {"@20042", "Request Sent", "Antrag gesendet", "Pedido enviado", 48, 48},  // Title: cash-out accepted
    {"@20043", "Free Rewards", "Gratisprämien", "Prêmios grátis", 48, 48},  // Title: offerwall
    {"@20044", "Piggy Bank", "Sparschwein", "Cofrinho"},  // Piggy bank title
    // Piggy bank, not full
    {"@20045", "Every piece you win feeds the piggy bank. Fill it up to open it!",
     "Jedes gewonnene Teil füttert das Sparschwein. Ist es voll, darfst du es öffnen!",
     "Cada peça que você ganha vai para o cofrinho. Encha-o para abrir!"},
    {"@20046", "Shake", "Rütteln", "Sacudir"},  // Shake skill: button, title, tip
    {"@20047", "Walls", "Wände", "Paredes"},  // Wall skill: button, title, tip
    // Shake dialog
    {"@20048", "Drop a giant coin that shakes the table, and spin the reels!",
     "Eine Riesenmünze erschüttert den Tisch, und die Walzen drehen sich!",
     "Uma moeda gigante sacode a mesa e os rolos giram!", 0, 35},
    // Wall dialog
    {"@20049", "Raise the side walls for 3 minutes, so nothing falls off!",
     "Die Seitenwände fahren 3 Minuten hoch, damit nichts verloren geht!",
     "Erga as paredes por 3 minutos e nada cai pelos lados!", 0, 35},
    {"@20050", "Next in:", "Nächste in:", "Próxima em:"},  // Energy countdown
    // Info and guide tips: the four suits
    {"@20051", "Card suits pay 600 to 1,400 tokens.",
     "Kartenfarben bringen 600 bis 1.400 Tokens.",
     "Os naipes pagam de 600 a 1.400 fichas.", 27, 27},
    // Info and guide tip: the gift
    {"@20052", "The gift drops a fruit.", "Das Geschenk wirft eine Frucht ab.", "O presente solta uma fruta.", 27, 27},
    // Info and guide tip: the jackpot
    {"@20053", "The jackpot starts a long push and a tower.",
     "Der Jackpot bringt Riesenschub und Turm.",
     "O jackpot dá um superempurrão e uma torre.", 27, 27},
    {"@20054", "Long push and a tower", "Riesenschub und Turm", "Superempurrão e torre"},  // Reel prize of symbol 1
    {"@20055", "1 fruit", "1 Frucht", "1 fruta"},  // Reel prize of symbol 2
    {"@20056", "{0} coins", "{0} Münzen", "{0} moedas"},  // Reel prizes of symbols 3, 4 and 7
    {"@20057", "{0} banknotes", "{0} Scheine", "{0} notas"},  // Reel prizes of symbols 5 and 8
    {"@20058", "Pending", "In Prüfung", "Em análise"},  // Cash-out status 1
    {"@20059", "Paid", "Bezahlt", "Pago"},  // Cash-out status 2
    {"@20060", "Declined", "Abgelehnt", "Recusado"},  // Cash-out status 3
    // Energy dialog; @20062 or @20063 follows directly
    {"@20061", "Get Extra 40 nickels to go on.",
     "Hol dir 40 Münzen und spiel weiter. ",
     "Ganhe mais 40 moedas para continuar. "},
    // Energy dialog, slow refill
    {"@20062", "(or you can only wait 9 minites).", "(Oder warte 9 Minuten.)", "(Ou espere 9 minutos.)"},
    // Energy dialog, fast refill
    {"@20063", "(or you can only wait 3 seconds).", "(Oder warte 3 Sekunden.)", "(Ou espere 3 segundos.)"},
    {"@20064", "REMAINING:", "ÜBRIG:", "RESTAM:"},  // Before the videos or uses left
    // The hub's gift-card offer
    {"@20065", "{0} Tokens = {1} Gift Card", "{0} Tokens = {1} Gutschein", "{0} fichas = {1} vale-presente"},
    {"@20066", "{0} Coins = {1}{2}", "{0} Münzen = {1}{2}", "{0} moedas = {1}{2}"},  // The hub's PayPal offer
    // The hub's slot task
    {"@20067", "Match three green $777 to claim {0}777",
     "Triff drei grüne $777 und hol dir {0}777",
     "Tire três $777 verdes e ganhe {0}777"},
    // The hub's fruit task
    {"@20068", "Collect all fruits to win {0}10000",
     "Sammle alle Früchte und gewinne {0}10000",
     "Junte todas as frutas e ganhe {0}10000"},
    {"@20069", "Coming soon", "Demnächst", "Disponível em breve", 22, 17},  // Shop: an item that is not on sale
    {"@20070", "SELECTED", "GEWÄHLT", "EM USO", 30, 30},  // Shop: the skin in use
    {"@20071", "No rewards!", "Keine Belohnung!", "Nenhum prêmio!"},  // Arena: nothing to claim
    // Cash-out: an empty e-mail field
    {"@20072", "Please input your email", "Bitte gib deine E-Mail-Adresse ein", "Digite seu e-mail"},
    // Cash-out: the addresses differ
    {"@20073", "Email not match", "Die E-Mail-Adressen stimmen nicht überein", "Os e-mails não coincidem"},
    // Cash-out refused or lost
    {"@20074", "Submit request failed!", "Der Antrag ist fehlgeschlagen!", "Falha ao enviar o pedido!"},
    {"@20075", "Tapjoy is loading...", "Tapjoy lädt...", "O Tapjoy está carregando..."},  // Offerwall not ready
    {"@20076", "No enough tokens!", "Nicht genug Tokens!", "Fichas insuficientes!"},  // Shop message
    {"@20077", "No enough dollar!", "Nicht genug Dollar!", "Dólares insuficientes!"},  // Shop message
    {"@20078", "Already bougth.", "Bereits gekauft.", "Já comprado."},  // Shop message
    {"@20079", "Sure ?", "Bist du sicher?", "Tem certeza?"},  // Shop confirmation
    // Shop message
    {"@20080", "Feature is not available yet, please wait.",
     "Das ist noch nicht verfügbar. Bitte hab etwas Geduld.",
     "Este recurso ainda não está disponível. Aguarde."},
    // Save upgrade failed
    {"@20081", "Network error while upgrade, if you have old data you need reinstall the app and keep connection while "
     "open the app!",
     "Netzwerkfehler beim Update. Falls du alte Daten hast, installiere die App neu und bleib beim Öffnen "
     "online!",
     "Erro de rede na atualização. Se você tem dados antigos, reinstale o app e fique conectado ao abri-lo!"},
    {"@20082", "Bind success!", "Konto verknüpft!", "Conta vinculada!"},  // Facebook binding
    // Facebook binding
    {"@20083", "Your facebook account bind another game account, click [OK] to load it!",
     "Dein Facebook-Konto gehört zu einem anderen Spielstand. Tippe auf [OK], um ihn zu laden!",
     "Seu Facebook está vinculado a outra conta do jogo. Toque em [OK] para carregá-la!"},
    // Offerwall reward
    {"@20084", "You finished {0} Tapjoy tasks and got {1} Tokens!",
     "Du hast {0} Tapjoy-Aufgaben erledigt und {1} Tokens erhalten!",
     "Você concluiu {0} tarefas do Tapjoy e ganhou {1} fichas!"},
    // Offerwall reward
    {"@20085", "You finished {0} Tapjoy tasks and got {1} Energy!",
     "Du hast {0} Tapjoy-Aufgaben erledigt und {1} Energie erhalten!",
     "Você concluiu {0} tarefas do Tapjoy e ganhou {1} de energia!"},
    // Offerwall reward
    {"@20086", "You finished {0} Tapjoy tasks and got {1} Energy and {2} Tokens!",
     "Du hast {0} Tapjoy-Aufgaben erledigt und {1} Energie und {2} Tokens erhalten!",
     "Você concluiu {0} tarefas do Tapjoy e ganhou {1} de energia e {2} fichas!"},
    {"@20087", "Server is maintenance", "Der Server wird gewartet", "Servidor em manutenção"},  // Version check
    {"@20088", "Server response error: ", "Serverfehler: ", "Erro do servidor: "},  // Version check; the error follows
    // Cash-out e-mail step
    {"@20089", "Enter the address that your reward should go to.",
     "An welche Adresse soll deine Prämie gehen?",
     "Informe o endereço que vai receber seu prêmio."},
    {"@20090", "Email address", "E-Mail-Adresse", "Endereço de e-mail"},  // Field hint
    {"@20091", "Repeat email address", "Adresse wiederholen", "Repita o e-mail"},  // Field hint
    // Cash-out phone step
    {"@20092", "We will text you a code to confirm that it's you.",
     "Zur Bestätigung senden wir dir einen Code per SMS.",
     "Vamos enviar um código por SMS para confirmar que é você."},
    {"@20093", "Phone number", "Handynummer", "Número do celular"},  // Field hint
    {"@20094", "Code", "Code", "Código"},  // Field hint
    // Cash-out accepted
    {"@20095", "We have your request. You can follow it under Transactions in Help.",
     "Dein Antrag ist eingegangen. Den Stand siehst du in der Hilfe unter Auszahlungen.",
     "Recebemos seu pedido. Acompanhe em Transações, na Ajuda."},
    // Empty cash-out history
    {"@20096", "No transactions yet.", "Noch keine Auszahlungen.", "Nenhuma transação ainda."},
    // Facebook login
    {"@20097", "Log in with Facebook to keep your winnings safe on any device.",
     "Melde dich mit Facebook an und sichere deine Gewinne auf jedem Gerät.",
     "Entre com o Facebook para guardar seus ganhos em qualquer aparelho.", 30, 30},
    {"@20098", "Full!", "Voll!", "Cheio!"},  // The piggy bank's hint
    {"@20099", "COLLECTION!!!", "SAMMLUNG!!!", "COLEÇÃO!!!"},  // Drop banner
    {"@20100", "FRUIT!!!", "FRUCHT!!!", "FRUTA!!!"},  // Drop banner
    {"@20101", "GIFT!!!", "GESCHENK!!!", "PRESENTE!!!"},  // Drop banner
    {"@20102", "JACKPOT!!!", "JACKPOT!!!", "JACKPOT!!!"},  // Drop banner
    {"@20103", "SWEET!!!", "LECKER!!!", "DELÍCIA!!!"},  // Drop banner
    {"@20104", "Collection", "Sammlung", "Coleção"},  // Menu tab, fruit grid title, bonus dialog
    {"@20105", "FREE SPIN!", "FREIDREH!", "GIRO GRÁTIS!", 0, 55},  // Free-spin dialogs
    // Play-or-discard video prompts
    {"@20106", "Watch the video to get your reward.",
     "Sieh dir das Video an und hol dir die Belohnung.",
     "Veja o vídeo para ganhar seu prêmio.", 37, 37},
    {"@20107", "Congratulations", "Glückwunsch", "Parabéns"},  // Winners marquee, title of a success
    {"@20108", "Redeemed", "erhielt", "resgatou"},  // Winners marquee
    // Piggy bank, full
    {"@20109", "It's full! Watch a video to open it.",
     "Es ist voll! Ein Video öffnet es.",
     "Está cheio! Veja um vídeo para abrir.", 37, 0},
    // Cash-out: no code was sent
    {"@20110", "We could not send a code to this number.",
     "An diese Nummer ließ sich kein Code senden.",
     "Não foi possível enviar o código.", 0, 25},
    // Cash-out: wrong number
    {"@20111", "Please check your phone number.",
     "Bitte prüfe deine Handynummer.",
     "Confira o número do celular.", 20, 26},
    // Terms page
    {"@20112", "By playing Pellora you accept the Terms of Use and the Privacy Policy. You can read both in Help.",
     "Wenn du Pellora spielst, stimmst du den Nutzungsbedingungen und der Datenschutzerklärung zu. Beide "
     "findest du in der Hilfe.",
     "Ao jogar Pellora, você aceita os Termos de uso e a Política de privacidade. Leia os dois na Ajuda.", 23, 28},
    // Cash-out: no code typed
    {"@20120", "Please enter the code that we texted you.",
     "Bitte gib den Code aus der SMS ein.",
     "Digite o código que enviamos por SMS."},
    // Cash-out: the host turned the code down
    {"@20121", "This code is wrong or has expired.",
     "Der Code ist falsch oder abgelaufen.",
     "O código está errado ou expirou."},
    // Cash-out: an application is still out
    {"@20122", "Your last request is still on its way. Please try again in a moment.",
     "Dein letzter Antrag ist noch unterwegs. Versuch es gleich noch einmal.",
     "Seu último pedido ainda está a caminho. Tente de novo em instantes."},
    // Facebook login: the host did not bind the profile, or did not answer
    {"@20123", "Facebook login did not go through. Please try again.",
     "Die Facebook-Anmeldung hat nicht geklappt. Bitte versuch es noch einmal.",
     "Não foi possível entrar com o Facebook. Tente de novo."},
    // Cash-out: an address that cannot be one
    {"@20124", "Please check your email address.",
     "Bitte prüfe deine E-Mail-Adresse.",
     "Confira o endereço de e-mail."},
};
// clang-format on

StringsTemplate RowIn(Language language, const Translations& text) {
  switch (language) {
    case Language::German: return {{}, text.key, text.germanSize, text.german};
    case Language::Portuguese: return {{}, text.key, text.portugueseSize, text.portuguese};
    default: return {{}, text.key, 0, text.english};
  }
}

}  // namespace

std::u32string StringsTemplate::Characters() {
  std::u32string all = U"0123456789.,:;+-$%/()!?*…";
  for (const Translations& text : kTexts) {
    for (const char* language : {text.english, text.german, text.portuguese}) all += utf8::Decode(language);
  }
  // Not the ranges forms, which clang 14 cannot take with this library.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

std::vector<StringsTemplate> StringsTemplate::Rows() {
  std::vector<StringsTemplate> rows;
  for (const Translations& text : kTexts) rows.push_back(RowIn(LocalLanguage::Current(), text));
  return rows;
}

}  // namespace pellora
