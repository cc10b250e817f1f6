/*
 * Answers GET requests for short HTML pages out of a table compiled into the program. Two routes
 * lead in: ServePage matches the whole path against Paths, and ServePortal takes numbered paths
 * itself and hands the others to ServePage. A page that is found goes through Answer, which picks
 * the Language from the request's header, takes the text at the PageIndex and wraps it in one HTML
 * frame. The number in a portal path never chooses the language; it is only carried on into the
 * link to the request page. The handlers change no state, so the order of requests does not
 * matter.
 */
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "backend/Route.h"
#include "base/text/Text.h"

// Short pages of the game's own, for the links of the options until the settings name real ones: the privacy policy,
// the terms, the community, the help portal and the deletion of an account. Each comes in the game's ten languages,
// the one that the request's Accept-Language asks for first, else English.

namespace {

// Both views point at string literals, which live as long as the program, so a Words owns nothing
// and is cheap to copy. Filling one from a temporary std::string would leave it pointing at freed
// memory.
struct Words {
    // Used twice by Answer, in the browser's title and as the page's heading. It is put there
    // without escaping, so an ampersand or an angle bracket has to be written here as an HTML
    // entity.
    std::string_view title;
    // A fragment of HTML, set into the frame as it stands. It may hold the marker {request}, which
    // Answer replaces with a path; in this table the Deletion and Help texts have it in each
    // language and the other four do not.
    std::string_view body;
};

/// One language's pages, in the order of `Paths`.
struct Language {
    // Serves two purposes: LanguageOfTag compares it, with case counting, to the tag it has worked
    // out, and Answer writes it into the page's lang attribute. It must therefore be a lower-case
    // primary tag such as "fr", or one of the two Chinese forms exactly as LanguageOfTag spells
    // them; an entry tagged "pt-BR" would never be found.
    std::string_view tag;
    // Read with a PageIndex as the subscript, so position alone ties a text to its page: 3 is
    // Deletion, 4 Help, 5 Request. An entry with more than six pages does not compile, but one
    // with fewer does, and its last pages would then be served without title or text.
    std::array<Words, 6> pages;
};

// Unscoped, so that a value converts to the subscript of Language::pages without a cast. The order
// is that of the six texts in each entry of Languages: moving a name here without doing the same
// in all ten entries would serve the wrong page under a path, with nothing to stop the build. Help
// and Request are absent from Paths, as ServePortal alone reaches them.
enum PageIndex { Privacy, Terms, Community, Deletion, Help, Request };

// The fixed paths, each compared whole by ServePage. "/portal/delete-account" lies under the other
// route: ServePortal sees it first, finds that "delete-account" is no number and passes the
// request on to ServePage, which looks it up here. A new path must begin with "/pages/" or
// "/portal/" to arrive at all, and under the portal its next segment must not be all digits,
// because numbers are taken before this table is read.
constexpr std::pair<std::string_view, PageIndex> Paths[] = {
    {"/pages/pp.html", Privacy},
    {"/pages/ts.html", Terms},
    {"/pages/community.html", Community},
    {"/portal/delete-account", Deletion},
};

// Shared by the route, the cutting of the path in ServePortal and the links that Answer writes, so
// that the three cannot drift apart. The closing slash belongs to it, as the number follows
// directly. The Deletion entry of Paths spells the prefix out for itself and has to be changed
// along with it.
constexpr std::string_view PortalPath = "/portal/";

// English must stay first, since LanguageOf falls back to element 0; the order of the rest has no
// effect, as no tag occurs twice. Each text is a run of adjacent literals that the compiler joins
// with nothing between them: a space at a break has to be inside one of the quotes, and some
// breaks fall within a word or an option's name, as in the Japanese "--data-" and "dir". A
// translation must keep {request} letter for letter, or its link is left without a path.
constexpr Language Languages[] = {
    {"en",
     {{{"Privacy policy",
        "<p>Quillmara keeps your garden, your purchases and a number that tells your device apart, so that your game "
        "can be saved, restored and moved to another device.</p>"
        "<p>It records how the game is played, such as which missions you clear, to make the game better. It sells "
        "nothing about you to anyone.</p>"
        "<p>Delete Account in the game's options shows how to delete your account and everything kept with it.</p>"},
       {"Terms of service",
        "<p>Quillmara is free to play. Diamonds and other things bought in the game are a licence to use them in the "
        "game; they have no value outside it and cannot be exchanged for money.</p>"
        "<p>Play fairly: cheating, or using the game to harm other players, can close an account.</p>"
        "<p>The game and its services are offered as they are, and may change.</p>"},
       {"Community",
        "<p>Meet other Keepers, share your garden and hear first about events and gift codes.</p>"
        "<p>The gift codes that open the code chests of your garden are posted here.</p>"},
       {"Deleting your account",
        "<p>Your account is kept on this computer by the game's built-in server, in the game's data folder beside your "
        "saves: ~/.local/share/quillmara, or the folder given with --data-dir. Everything kept with it is there: your "
        "garden, your creatures, your diamonds, your purchases and the record of your play.</p>"
        "<p>To delete it, close the game and remove that folder. The game has no button that does it for you. It "
        "cannot be undone: the next start begins the game anew, on a new account.</p>"
        "<p>If your game plays on a server given with --server, that server keeps your account, and removing the "
        "folder leaves it there.</p>"
        "<p>For anything else, see <a href=\"{request}\">how to reach us</a>.</p>"},
       {"Help",
        "<p><b>How do I merge?</b> Drag three equal things together, side by side. Five at once give a bonus.</p>"
        "<p><b>What is the grey-violet land?</b> Dead land, fast asleep. Double-tap a Tree of Life for a "
        "Life Spark, then tap the spark: it flies to the dead land and heals it. Three Life Sparks merge "
        "into a Life Droplet, which heals more. A merge on dead land wakes it too.</p>"
        "<p><b>What are the numbers over the clouds?</b> The Creature Power that opens the land beneath, and what "
        "you have. Hatch and grow creatures to raise it.</p>"
        "<p><b>My things went into bubbles.</b> They found no room. Tap a bubble to set them down on free land.</p>"
        "<p>For anything else, see <a href=\"{request}\">how to reach us</a>.</p>"},
       {"Contact us",
        "<p>There is nothing to fill in here. Tap Contact Us in the game's options: while the game is online, that "
        "sends our support team a copy of your saved garden with your Player ID, which the foot of the options "
        "shows.</p>"
        "<p>If you came here from Contact Us, the copy went when you tapped it, and the game says once it has arrived "
        "or why it could not go.</p>"
        "<p>What we send you in return comes into the game: a reward for something lost opens in a window of "
        "its own the next time you start the game, and a letter waits in the game's Mail.</p>"}}}},
    {"ko",
     {{{"개인정보 처리방침",
        "<p>Quillmara는 게임을 저장하고 복원하고 다른 기기로 옮길 수 있도록 정원, 구매 내역, 기기를 구별하는 번호를 "
        "보관해요.</p>"
        "<p>게임을 더 좋게 만들기 위해 어떤 미션을 깼는지 같은 플레이 기록을 남겨요. 여러분에 관한 정보는 누구에게도 "
        "팔지 않아요.</p>"
        "<p>계정과 함께 보관된 모든 것을 삭제하는 방법은 게임 설정의 계정 삭제에서 볼 수 있어요.</p>"},
       {"이용약관",
        "<p>Quillmara는 무료로 즐길 수 있어요. 게임에서 산 다이아몬드와 아이템은 게임 안에서 쓸 수 있는 권리이며, 게임 "
        "밖에서는 가치가 없고 돈으로 바꿀 수 없어요.</p>"
        "<p>공정하게 플레이해 주세요. 부정행위나 다른 플레이어를 해치는 행동은 계정 정지로 이어질 수 있어요.</p>"
        "<p>게임과 서비스는 있는 그대로 제공되며 바뀔 수 있어요.</p>"},
       {"커뮤니티",
        "<p>다른 지킴이들을 만나고, 정원을 자랑하고, 이벤트와 선물 코드 소식을 가장 먼저 들어 보세요.</p>"
        "<p>정원의 코드 상자를 여는 선물 코드가 여기에 올라와요.</p>"},
       {"계정 삭제",
        "<p>계정은 게임에 내장된 서버가 이 컴퓨터에 보관해요. 저장 파일과 같은 게임 데이터 "
        "폴더(~/.local/share/quillmara 또는 --data-dir로 지정한 폴더)에 있어요. 정원, 동물, 다이아몬드, 구매 내역, "
        "플레이 기록 등 함께 보관된 모든 것이 그곳에 있어요.</p>"
        "<p>삭제하려면 게임을 종료한 뒤 그 폴더를 지우세요. 게임에는 이를 대신 해 주는 버튼이 없어요. 되돌릴 수 "
        "없으며, 다음에 시작하면 새 계정으로 처음부터 다시 시작해요.</p>"
        "<p>--server로 지정한 서버에서 플레이한다면 계정은 그 서버가 보관하며, 폴더를 지워도 서버에는 남아 있어요.</p>"
        "<p>그 밖의 일은 <a href=\"{request}\">문의하는 방법</a>을 확인하세요.</p>"},
       {"도움말",
        "<p><b>어떻게 합치나요?</b> 같은 것 세 개를 나란히 끌어다 모으세요. 다섯 개를 한 번에 합치면 보너스가 "
        "있어요.</p>"
        "<p><b>회보랏빛 땅은 뭔가요?</b> 깊이 잠든 죽은 땅이에요. 생명의 나무를 두 번 탭해 생명의 불꽃을 "
        "얻고, 불꽃을 탭하면 죽은 땅으로 날아가 치유해요. 생명의 불꽃 세 개를 합치면 더 많이 치유하는 생명의 "
        "물방울이 돼요. 죽은 땅 위에서 합쳐도 깨어나요.</p>"
        "<p><b>구름 위의 숫자는 뭔가요?</b> 아래 땅을 여는 데 필요한 동물의 힘과 지금 가진 힘이에요. 동물을 부화시키고 "
        "키워서 올리세요.</p>"
        "<p><b>물건이 거품 속에 들어갔어요.</b> 놓을 자리가 없었어요. 거품을 탭하면 빈 땅에 내려놓아요.</p>"
        "<p>그 밖의 일은 <a href=\"{request}\">문의하는 방법</a>을 확인하세요.</p>"},
       {"문의하기",
        "<p>여기에는 채울 양식이 없어요. 게임 설정에서 문의하기를 탭하면, 게임이 온라인일 때 저장된 정원의 사본이 설정 "
        "맨 아래에 있는 플레이어 ID와 함께 고객 지원팀에 보내져요.</p>"
        "<p>문의하기를 눌러 이 페이지에 왔다면 사본은 그때 이미 보내졌어요. 도착했는지, 보내지 못했다면 왜 그런지 "
        "게임이 알려 줘요.</p>"
        "<p>저희가 보내 드리는 것은 게임 안으로 와요. "
        "잃어버린 것에 대한 보상은 다음에 게임을 시작할 때 따로 창으로 열리고, 편지는 게임의 우편에서 "
        "기다려요.</p>"}}}},
    {"fr",
     {{{"Politique de confidentialité",
        "<p>Quillmara garde votre jardin, vos achats et un numéro qui distingue votre appareil, pour que votre partie "
        "puisse être sauvegardée, restaurée et transférée sur un autre appareil.</p>"
        "<p>Il note comment le jeu est joué, par exemple les missions que vous terminez, pour améliorer le jeu. Il ne "
        "vend rien de vous à personne.</p>"
        "<p>Supprimer le compte, dans les paramètres du jeu, indique comment supprimer votre compte et tout ce qui y "
        "est lié.</p>"},
       {"Conditions d'utilisation",
        "<p>Quillmara est gratuit. Les diamants et autres objets achetés dans le jeu sont une licence d'usage dans le "
        "jeu ; ils n'ont aucune valeur en dehors et ne peuvent pas être échangés contre de l'argent.</p>"
        "<p>Jouez loyalement : la triche, ou nuire à d'autres joueurs par le jeu, peut entraîner la fermeture d'un "
        "compte.</p>"
        "<p>Le jeu et ses services sont offerts tels quels et peuvent changer.</p>"},
       {"Communauté",
        "<p>Rencontrez d'autres Gardiens, montrez votre jardin et soyez les premiers informés des événements et des "
        "codes cadeaux.</p>"
        "<p>Les codes cadeaux qui ouvrent les coffres à code de votre jardin sont publiés ici.</p>"},
       {"Supprimer votre compte",
        "<p>Votre compte est gardé sur cet ordinateur par le serveur intégré du jeu, dans le dossier de données du "
        "jeu, à côté de vos sauvegardes : ~/.local/share/quillmara, ou le dossier donné avec --data-dir. Tout ce qui y "
        "est lié s'y trouve : votre jardin, vos créatures, vos diamants, vos achats et ce que le jeu note de vos "
        "parties.</p>"
        "<p>Pour le supprimer, fermez le jeu et supprimez ce dossier. Le jeu n'a aucun bouton qui le fasse pour vous. "
        "C'est définitif : au lancement suivant, la partie recommence du début, sur un nouveau compte.</p>"
        "<p>Si votre jeu se connecte à un serveur donné avec --server, c'est ce serveur qui garde votre compte, et "
        "supprimer le dossier l'y laisse.</p>"
        "<p>Pour tout le reste, voyez <a href=\"{request}\">comment nous joindre</a>.</p>"},
       {"Aide",
        "<p><b>Comment fusionner ?</b> Faites glisser trois objets identiques côte à côte. Cinq d'un coup donnent un "
        "bonus.</p>"
        "<p><b>Qu'est-ce que la terre gris-violet ?</b> Une terre morte, profondément endormie. Touchez deux "
        "fois un Arbre de vie pour une Étincelle de vie, puis touchez l'étincelle : elle s'envole vers la "
        "terre morte et la guérit. Trois Étincelles de vie fusionnent en une Gouttelette de vie, qui guérit "
        "davantage. Une fusion sur la terre morte la réveille aussi.</p>"
        "<p><b>Que sont les nombres au-dessus des nuages ?</b> La force des créatures qui ouvre la terre dessous, et "
        "celle que vous avez. Faites éclore et grandir des créatures pour l'augmenter.</p>"
        "<p><b>Mes objets sont partis dans des bulles.</b> Ils n'avaient pas de place. Touchez une bulle pour les "
        "poser sur une terre libre.</p>"
        "<p>Pour tout le reste, voyez <a href=\"{request}\">comment nous joindre</a>.</p>"},
       {"Nous contacter",
        "<p>Il n'y a rien à remplir ici. Touchez Nous contacter dans les paramètres du jeu : si le jeu est en ligne, "
        "cela envoie à notre assistance une copie de votre jardin sauvegardé avec votre ID du joueur, affiché en bas "
        "des paramètres.</p>"
        "<p>Si vous êtes arrivé ici par Nous contacter, la copie est partie quand vous l'avez touché, et le jeu vous "
        "dit quand elle est arrivée ou pourquoi elle n'a pas pu partir.</p>"
        "<p>Ce que nous vous renvoyons arrive dans le jeu : une récompense pour ce que vous avez "
        "perdu s'ouvre dans une fenêtre à part au prochain lancement du jeu, et une lettre vous attend dans le "
        "Courrier du jeu.</p>"}}}},
    {"de",
     {{{"Datenschutz",
        "<p>Quillmara speichert deinen Garten, deine Käufe und eine Nummer, an der es dein Gerät erkennt, damit dein "
        "Spiel gesichert, wiederhergestellt und auf ein anderes Gerät gebracht werden kann.</p>"
        "<p>Es hält fest, wie gespielt wird, etwa welche Missionen du schaffst, um das Spiel besser zu machen. Es "
        "verkauft nichts über dich an irgendwen.</p>"
        "<p>Konto löschen in den Einstellungen des Spiels zeigt, wie du dein Konto und alles, was dazu gespeichert "
        "ist, löschst.</p>"},
       {"Nutzungsbedingungen",
        "<p>Quillmara ist kostenlos. Diamanten und andere im Spiel gekaufte Dinge sind ein Recht, sie im Spiel zu "
        "nutzen; außerhalb haben sie keinen Wert und lassen sich nicht in Geld tauschen.</p>"
        "<p>Spiel fair: Schummeln oder anderen Spielern mit dem Spiel zu schaden, kann zur Sperrung eines Kontos "
        "führen.</p>"
        "<p>Das Spiel und seine Dienste werden so angeboten, wie sie sind, und können sich ändern.</p>"},
       {"Community",
        "<p>Triff andere Hüter, zeig deinen Garten und erfahre als Erstes von Events und Geschenkcodes.</p>"
        "<p>Die Geschenkcodes, die die Code-Truhen deines Gartens öffnen, erscheinen hier.</p>"},
       {"Konto löschen",
        "<p>Dein Konto liegt auf diesem Computer, beim eingebauten Server des Spiels, im Datenordner des Spiels neben "
        "deinen Spielständen: ~/.local/share/quillmara oder der Ordner, den du mit --data-dir angibst. Alles, was dazu "
        "gespeichert ist, liegt dort: dein Garten, deine Wesen, deine Diamanten, deine Käufe und was das Spiel über "
        "dein Spielen festhält.</p>"
        "<p>Um es zu löschen, schließ das Spiel und entferne diesen Ordner. Das Spiel hat keine Schaltfläche, die das "
        "für dich tut. Das lässt sich nicht rückgängig machen: Beim nächsten Start beginnt das Spiel von vorn, mit "
        "einem neuen Konto.</p>"
        "<p>Spielt dein Spiel auf einem Server, der mit --server angegeben ist, verwahrt dieser Server dein Konto, und "
        "wenn du den Ordner entfernst, bleibt es dort bestehen.</p>"
        "<p>Für alles andere: <a href=\"{request}\">So erreichst du uns</a>.</p>"},
       {"Hilfe",
        "<p><b>Wie verschmelze ich?</b> Zieh drei gleiche Dinge nebeneinander zusammen. Fünf auf einmal geben einen "
        "Bonus.</p>"
        "<p><b>Was ist das grauviolette Land?</b> Totes Land, das tief schläft. Tippe zweimal auf einen Baum "
        "des Lebens für einen Lebensfunken, dann tippe den Funken an: Er fliegt zum toten Land und heilt es. "
        "Drei Lebensfunken verschmelzen zu einem Lebenströpfchen, das mehr heilt. Auch eine Verschmelzung "
        "auf totem Land weckt es.</p>"
        "<p><b>Was bedeuten die Zahlen über den Wolken?</b> Die Kraft der Wesen, die das Land darunter öffnet, und "
        "wie viel du hast. Brüte Wesen aus und lass sie wachsen, um sie zu steigern.</p>"
        "<p><b>Meine Dinge sind in Blasen gelandet.</b> Sie fanden keinen Platz. Tippe auf eine Blase, um sie auf "
        "freies Land zu setzen.</p>"
        "<p>Für alles andere: <a href=\"{request}\">So erreichst du uns</a>.</p>"},
       {"Kontakt",
        "<p>Hier gibt es nichts auszufüllen. Tippe in den Einstellungen des Spiels auf Kontakt: Ist das Spiel online, "
        "schickt das unserem Support eine Kopie deines gespeicherten Gartens mit deiner Spieler-ID, die unten in den "
        "Einstellungen steht.</p>"
        "<p>Bist du über Kontakt hierhergekommen, ging die Kopie schon mit diesem Tippen los, und das Spiel sagt dir, "
        "sobald sie angekommen ist oder warum sie nicht gesendet werden konnte.</p>"
        "<p>Was wir dir zurückschicken, kommt ins Spiel: Eine Belohnung für Verlorenes öffnet "
        "sich beim nächsten Start des Spiels in einem eigenen Fenster, und ein Brief wartet in der Post des "
        "Spiels.</p>"}}}},
    {"es",
     {{{"Política de privacidad",
        "<p>Quillmara guarda tu jardín, tus compras y un número que distingue tu dispositivo, para que tu partida "
        "pueda guardarse, restaurarse y pasarse a otro dispositivo.</p>"
        "<p>Registra cómo se juega, como las misiones que superas, para mejorar el juego. No vende nada sobre ti a "
        "nadie.</p>"
        "<p>Eliminar cuenta, en los ajustes del juego, explica cómo eliminar tu cuenta y todo lo guardado con "
        "ella.</p>"},
       {"Términos del servicio",
        "<p>Quillmara es gratis. Los diamantes y demás cosas compradas en el juego son una licencia para usarlas en "
        "el juego; no tienen valor fuera de él y no pueden cambiarse por dinero.</p>"
        "<p>Juega limpio: hacer trampas, o usar el juego para dañar a otros jugadores, puede cerrar una cuenta.</p>"
        "<p>El juego y sus servicios se ofrecen tal cual y pueden cambiar.</p>"},
       {"Comunidad",
        "<p>Conoce a otros Guardianes, enseña tu jardín y entérate antes que nadie de eventos y códigos de "
        "regalo.</p>"
        "<p>Aquí se publican los códigos de regalo que abren los cofres de código de tu jardín.</p>"},
       {"Eliminar tu cuenta",
        "<p>Tu cuenta se guarda en este ordenador, en el servidor integrado del juego, dentro de la carpeta de datos "
        "del juego, junto a tus partidas guardadas: ~/.local/share/quillmara, o la carpeta indicada con --data-dir. "
        "Todo lo guardado con ella está ahí: tu jardín, tus criaturas, tus diamantes, tus compras y el registro de "
        "cómo juegas.</p>"
        "<p>Para eliminarla, cierra el juego y borra esa carpeta. El juego no tiene ningún botón que lo haga por ti. "
        "No se puede deshacer: al iniciarlo de nuevo, la partida empieza desde el principio, en una cuenta nueva.</p>"
        "<p>Si tu juego se conecta a un servidor indicado con --server, tu cuenta la guarda ese servidor, y borrar la "
        "carpeta no la elimina de allí.</p>"
        "<p>Para cualquier otra cosa, mira <a href=\"{request}\">cómo contactarnos</a>.</p>"},
       {"Ayuda",
        "<p><b>¿Cómo fusiono?</b> Arrastra tres cosas iguales juntas, una al lado de otra. Cinco a la vez dan un "
        "extra.</p>"
        "<p><b>¿Qué es la tierra gris violácea?</b> Tierra muerta, profundamente dormida. Toca dos veces un "
        "Árbol de la Vida para obtener una Chispa de vida y luego toca la chispa: vuela a la tierra muerta y "
        "la cura. Tres Chispas de vida se fusionan en una Gotita de vida, que cura más. Fusionar sobre la "
        "tierra muerta también la despierta.</p>"
        "<p><b>¿Qué son los números sobre las nubes?</b> El poder de criaturas que abre la tierra de debajo, y el que "
        "tienes. Haz eclosionar y crecer criaturas para subirlo.</p>"
        "<p><b>Mis cosas acabaron en burbujas.</b> No encontraron sitio. Toca una burbuja para dejarlas en tierra "
        "libre.</p>"
        "<p>Para cualquier otra cosa, mira <a href=\"{request}\">cómo contactarnos</a>.</p>"},
       {"Contacto",
        "<p>Aquí no hay nada que rellenar. Toca Contacto en los ajustes del juego: si el juego está en línea, envía a "
        "nuestro soporte una copia de tu jardín guardado con tu ID de jugador, que aparece al pie de los "
        "ajustes.</p>"
        "<p>Si llegaste aquí desde Contacto, la copia se envió al tocarlo, y el juego te dice cuándo ha llegado o por "
        "qué no se pudo enviar.</p>"
        "<p>Lo que te enviemos de vuelta llega al juego: una recompensa por algo perdido se abre en una "
        "ventana propia la próxima vez que inicies el juego, y una carta te espera en el Correo del juego.</p>"}}}},
    {"it",
     {{{"Informativa sulla privacy",
        "<p>Quillmara conserva il tuo giardino, i tuoi acquisti e un numero che distingue il tuo dispositivo, così "
        "che la partita possa essere salvata, ripristinata e spostata su un altro dispositivo.</p>"
        "<p>Registra come si gioca, per esempio quali missioni completi, per migliorare il gioco. Non vende nulla su "
        "di te a nessuno.</p>"
        "<p>Elimina account, nelle impostazioni del gioco, spiega come eliminare il tuo account e tutto ciò che vi è "
        "conservato.</p>"},
       {"Termini di servizio",
        "<p>Quillmara è gratuito. I diamanti e le altre cose acquistate nel gioco sono una licenza d'uso nel gioco; "
        "fuori non hanno valore e non si possono scambiare con denaro.</p>"
        "<p>Gioca lealmente: barare, o usare il gioco per danneggiare altri giocatori, può far chiudere un "
        "account.</p>"
        "<p>Il gioco e i suoi servizi sono offerti così come sono e possono cambiare.</p>"},
       {"Community",
        "<p>Incontra altri Custodi, mostra il tuo giardino e scopri per primo eventi e codici regalo.</p>"
        "<p>Qui vengono pubblicati i codici regalo che aprono gli scrigni a codice del tuo giardino.</p>"},
       {"Eliminare l'account",
        "<p>Il tuo account è conservato su questo computer dal server integrato del gioco, nella cartella dei dati del "
        "gioco accanto ai tuoi salvataggi: ~/.local/share/quillmara, o la cartella indicata con --data-dir. Tutto ciò "
        "che vi è conservato è lì: il giardino, le creature, i diamanti, gli acquisti e il registro di come giochi.</p>"
        "<p>Per eliminarlo, chiudi il gioco e rimuovi quella cartella. Il gioco non ha nessun pulsante che lo faccia "
        "per te. Non si può annullare: al prossimo avvio la partita ricomincia dall'inizio, su un nuovo account.</p>"
        "<p>Se il tuo gioco si collega a un server indicato con --server, il tuo account è conservato da quel server, "
        "e rimuovere la cartella non lo elimina da lì.</p>"
        "<p>Per tutto il resto, vedi <a href=\"{request}\">come contattarci</a>.</p>"},
       {"Aiuto",
        "<p><b>Come si fonde?</b> Trascina insieme tre cose uguali, una accanto all'altra. Cinque in una volta danno "
        "un bonus.</p>"
        "<p><b>Cos'è la terra grigio-viola?</b> Terra morta, profondamente addormentata. Tocca due volte un "
        "Albero della Vita per una Scintilla della vita, poi tocca la scintilla: vola verso la terra morta e "
        "la guarisce. Tre Scintille della vita si fondono in una Gocciolina della vita, che guarisce di più. "
        "Anche una fusione sulla terra morta la risveglia.</p>"
        "<p><b>Cosa sono i numeri sopra le nuvole?</b> Il potere delle creature che apre la terra sotto, e quello che "
        "hai. Fai schiudere e crescere creature per aumentarlo.</p>"
        "<p><b>Le mie cose sono finite in bolle.</b> Non c'era posto. Tocca una bolla per posarle su terra "
        "libera.</p>"
        "<p>Per tutto il resto, vedi <a href=\"{request}\">come contattarci</a>.</p>"},
       {"Contattaci",
        "<p>Qui non c'è nulla da compilare. Tocca Contattaci nelle impostazioni del gioco: se il gioco è online, invia "
        "alla nostra assistenza una copia del tuo giardino salvato con il tuo ID giocatore, che trovi in fondo alle "
        "impostazioni.</p>"
        "<p>Se sei arrivato qui da Contattaci, la copia è partita quando l'hai toccato, e il gioco ti dice quando è "
        "arrivata o perché non è potuta partire.</p>"
        "<p>Ciò che ti rimandiamo arriva nel gioco: una ricompensa per qualcosa di perduto si apre in "
        "una finestra a sé al prossimo avvio del gioco, e una lettera ti aspetta nella Posta del gioco.</p>"}}}},
    {"ru",
     {{{"Политика конфиденциальности",
        "<p>Quillmara хранит ваш сад, ваши покупки и номер, по которому отличает ваше устройство, чтобы игру можно "
        "было сохранить, восстановить и перенести на другое устройство.</p>"
        "<p>Она записывает, как идёт игра, например какие задания вы проходите, чтобы сделать игру лучше. Она никому "
        "ничего о вас не продаёт.</p>"
        "<p>Как удалить аккаунт и всё, что с ним хранится, показывает кнопка «Удалить аккаунт» в настройках игры.</p>"},
       {"Условия использования",
        "<p>Quillmara бесплатна. Алмазы и другое, купленное в игре, — это право пользоваться ими в игре; вне игры у "
        "них нет ценности, и их нельзя обменять на деньги.</p>"
        "<p>Играйте честно: за жульничество или вред другим игрокам через игру аккаунт могут закрыть.</p>"
        "<p>Игра и её службы предлагаются как есть и могут меняться.</p>"},
       {"Сообщество",
        "<p>Знакомьтесь с другими Хранителями, показывайте свой сад и первыми узнавайте о событиях и подарочных "
        "кодах.</p>"
        "<p>Здесь публикуются подарочные коды, открывающие кодовые сундуки вашего сада.</p>"},
       {"Удаление аккаунта",
        "<p>Ваш аккаунт хранится на этом компьютере встроенным сервером игры, в папке данных игры рядом с "
        "сохранениями: ~/.local/share/quillmara или папка, указанная через --data-dir. Там же всё, что с ним хранится: "
        "сад, создания, алмазы, покупки и записи о том, как вы играете.</p>"
        "<p>Чтобы удалить его, закройте игру и удалите эту папку. В игре нет кнопки, которая сделает это за вас. "
        "Отменить это нельзя: при следующем запуске игра начнётся с самого начала, с новым аккаунтом.</p>"
        "<p>Если ваша игра подключается к серверу, указанному через --server, аккаунт хранит этот сервер, и удаление "
        "папки его там не удаляет.</p>"
        "<p>Во всём остальном: <a href=\"{request}\">как с нами связаться</a>.</p>"},
       {"Помощь",
        "<p><b>Как объединять?</b> Сведите вместе три одинаковые вещи, рядом друг с другом. Пять сразу дают "
        "бонус.</p>"
        "<p><b>Что такое серо-фиолетовая земля?</b> Мёртвая земля, которая крепко спит. Дважды коснитесь "
        "Древа жизни, чтобы получить Искорку жизни, затем коснитесь искорки: она полетит к мёртвой земле и "
        "исцелит её. Три Искорки жизни объединяются в Капельку жизни, которая исцеляет больше. Объединение "
        "на мёртвой земле тоже будит её.</p>"
        "<p><b>Что за числа над облаками?</b> Сила созданий, которая открывает землю под ними, и сколько её у вас. "
        "Выводите и растите создания, чтобы её поднять.</p>"
        "<p><b>Мои вещи оказались в пузырях.</b> Им не нашлось места. Нажмите на пузырь, чтобы положить их на "
        "свободную землю.</p>"
        "<p>Во всём остальном: <a href=\"{request}\">как с нами связаться</a>.</p>"},
       {"Написать нам",
        "<p>Здесь ничего не нужно заполнять. Нажмите «Написать нам» в настройках игры: если игра в сети, это отправит "
        "в поддержку копию вашего сохранённого сада вместе с ID игрока, который виден внизу настроек.</p>"
        "<p>Если вы пришли сюда по кнопке «Написать нам», копия ушла в момент нажатия, и игра сообщит, когда она "
        "дойдёт или почему её не удалось отправить.</p>"
        "<p>То, что мы "
        "пришлём в ответ, придёт в игру: награда за потерянное откроется в отдельном окне при следующем запуске игры, "
        "а письмо будет ждать в Почте игры.</p>"}}}},
    {"ja",
     {{{"プライバシーポリシー",
        "<p>Quillmaraは、ゲームを保存・復元し、別の端末へ移せるよう、あなたの庭、購入内容、端末を見分ける番号を保管し"
        "ます。</p>"
        "<p>ゲームをより良くするため、クリアしたミッションなどの遊び方を記録します。あなたについての情報を誰かに売るこ"
        "とはありません。</p>"
        "<p>アカウントとそれに保管されたすべてを削除する方法は、ゲームの設定のアカウント削除で確認できます。</p>"},
       {"利用規約",
        "<p>Quillmaraは無料で遊べます。ゲーム内で購入したダイヤなどは、ゲーム内で使う権利です。ゲームの外では価値がな"
        "く、お金に換えることはできません。</p>"
        "<p>公正に遊んでください。不正行為や、ゲームを使ってほかのプレイヤーを害する行為は、アカウント停止の対象にな"
        "ります。</p>"
        "<p>ゲームとサービスは現状のまま提供され、変更されることがあります。</p>"},
       {"コミュニティ",
        "<p>ほかの守り人と出会い、庭を見せ合い、イベントやギフトコードの情報をいち早く受け取りましょう。</p>"
        "<p>庭のコード宝箱を開けるギフトコードはここで公開されます。</p>"},
       {"アカウントの削除",
        "<p>"
        "アカウントは、ゲームに内蔵されたサーバーがこのコンピューターに保管しています。場所はセーブデータと同じゲームの"
        "データフォルダー（~/.local/share/"
        "quillmara、または--data-"
        "dirで指定したフォルダー）です。庭、クリーチャー、ダイヤ、購入内容、遊び方の記録など、アカウントに保管されたす"
        "べてがそこにあります。</p>"
        "<p>"
        "削除するには、ゲームを終了してからそのフォルダーを削除してください。ゲームにはこれを代わりに行うボタンはありま"
        "せん。元に戻すことはできません。次に起動すると、新しいアカウントで最初から始まります。</p>"
        "<p>--"
        "serverで指定したサーバーで遊んでいる場合、アカウントはそのサーバーが保管しているため、フォルダーを削除してもサ"
        "ーバーに残ります。</p>"
        "<p>そのほかのことは、<a href=\"{request}\">お問い合わせの方法</a>をご覧ください。</p>"},
       {"ヘルプ",
        "<p><b>マージのしかたは？</b> 同じもの3つを並べてドラッグで集めます。5つ同時ならボーナスがあります。</p>"
        "<p><b>灰紫色の土地とは？</b> "
        "ぐっすり眠っている枯れた土地です。命の木をダブルタップすると命の火花が出ます。火花をタップすると枯れた土地へ飛"
        "んでいき、回復させます。命の火花を3つマージすると、もっと回復できる命のしずくになります。枯れた土地の上でマー"
        "ジしても目覚めます。</p>"
        "<p><b>雲の上の数字は？</b> 下の土地を開くのに必要なクリーチャーパワーと、今のパワーです。クリーチャーをかえし"
        "て育てると上がります。</p>"
        "<p><b>物がバブルに入りました。</b> 置く場所がなかったためです。バブルをタップすると空いた土地に置けます。</p>"
        "<p>そのほかのことは、<a href=\"{request}\">お問い合わせの方法</a>をご覧ください。</p>"},
       {"お問い合わせ",
        "<p>"
        "ここで入力するものはありません。ゲームの設定でお問い合わせをタップすると、オンラインのときに、保存された庭のコ"
        "ピーが設定の一番下にあるプレイヤーIDと一緒にサポートへ送られます。</p>"
        "<p>"
        "お問い合わせからこのページを開いた場合、コピーはタップしたときにもう送られています。届いたこと、または送れなか"
        "った理由はゲームがお知らせします。</p>"
        "<p>"
        "こちらからお送りするものはゲームに届きます。なくしたものへの報酬は次にゲームを起動したときに専用の画面で開き、"
        "お手紙はゲームのメールに届きます。</p>"}}}},
    {"zh-TW",
     {{{"隱私權政策",
        "<p>Quillmara 會保存你的花園、購買紀錄和一個用來辨認裝置的號碼，讓你的遊戲能夠儲存、還原並移到另一台裝置。</p>"
        "<p>為了讓遊戲更好，它會記錄遊玩的方式，例如你完成了哪些任務。它不會把你的任何資料賣給任何人。</p>"
        "<p>如何刪除帳號及其保存的一切，請在遊戲設定中點選刪除帳號查看。</p>"},
       {"服務條款",
        "<p>Quillmara 可免費遊玩。在遊戲中購買的鑽石和其他物品是在遊戲中使用的授權，在遊戲外沒有價值，也不能兌換成"
        "金錢。</p>"
        "<p>請公平遊玩：作弊或利用遊戲傷害其他玩家，可能導致帳號被停用。</p>"
        "<p>遊戲及其服務依現狀提供，並可能變更。</p>"},
       {"社群",
        "<p>認識其他守護者、分享你的花園，搶先得知活動和禮物碼的消息。</p><p>能打開花園密碼寶箱的禮物碼會公布在這裡。</"
        "p>"},
       {"刪除帳號",
        "<p>你的帳號由遊戲內建的伺服器保存在這台電腦上，位於存放遊戲資料的資料夾中，與存檔放在一起（~/.local/share/"
        "quillmara，或以 --data-dir "
        "指定的資料夾）。與帳號一起保存的一切都在那裡：花園、生物、鑽石、購買紀錄和你的遊玩紀錄。</p>"
        "<p>"
        "若要刪除，請先關閉遊戲，再刪除那個資料夾。遊戲中沒有能替你完成這件事的按鈕。刪除後無法復原：下次啟動時會以新的"
        "帳號從頭開始。</p>"
        "<p>如果你的遊戲連到以 --server 指定的伺服器，帳號由那台伺服器保存，刪除資料夾並不會將它從伺服器上刪除。</p>"
        "<p>其他問題請看<a href=\"{request}\">如何聯絡我們</a>。</p>"},
       {"說明",
        "<p><b>怎麼合成？</b>把三個相同的東西並排拖在一起。一次五個會有獎勵。</p>"
        "<p><b>灰紫色的土地是什麼？</b>沉睡的死寂之地。點兩下生命之樹就能得到生命火花，再點一下火花，它就會飛"
        "向死寂之地並治癒它。三個生命火花可以合成一個生命水滴，治癒得更多。在死寂之地上合成也能喚醒它。</p>"
        "<p><b>雲上的數字是什麼？</b>開啟下方土地所需的生物之力，以及你現有的力量。孵化並培養生物就能提升。</p>"
        "<p><b>我的東西跑進泡泡裡了。</b>因為沒有空位。點一下泡泡就能放到空地上。</p>"
        "<p>其他問題請看<a href=\"{request}\">如何聯絡我們</a>。</p>"},
       {"聯絡我們",
        "<p>"
        "這裡不需要填寫任何東西。在遊戲設定中點選聯絡我們，遊戲連線時就會把你花園存檔的副本連同設定最下方的玩家ID傳給客"
        "服團隊。</p>"
        "<p>如果你是從聯絡我們來到這裡，副本在你點選時就已送出；送達後，或無法送出時的原因，遊戲都會告訴你。</p>"
        "<p>"
        "我們回送給你的東西會來到遊戲裡：遺失物品的補償會在你下次啟動遊戲時以專屬視窗開啟，信件則在遊戲的郵件裡等你。</"
        "p>"}}}},
    {"zh-CN",
     {{{"隐私政策",
        "<p>Quillmara "
        "会保存你的花园、购买记录和一个用来辨认设备的号码，让你的游戏能够保存、恢复并转移到另一台设备。</p>"
        "<p>为了让游戏更好，它会记录游玩的方式，例如你完成了哪些任务。它不会把你的任何信息卖给任何人。</p>"
        "<p>如何删除账号及其保存的一切，请在游戏设置中点击删除账号查看。</p>"},
       {"服务条款",
        "<p>Quillmara 可免费游玩。在游戏中购买的钻石和其他物品是在游戏中使用的许可，在游戏外没有价值，也不能兑换成"
        "金钱。</p>"
        "<p>请公平游戏：作弊或利用游戏伤害其他玩家，可能导致账号被封停。</p>"
        "<p>游戏及其服务按现状提供，并可能变更。</p>"},
       {"社区",
        "<p>结识其他守护者、分享你的花园，抢先获知活动和礼包码的消息。</p><p>能打开花园密码宝箱的礼包码会发布在这里。</"
        "p>"},
       {"删除账号",
        "<p>你的账号由游戏内置的服务器保存在这台电脑上，位于游戏的数据文件夹中，与存档放在一起（~/.local/share/"
        "quillmara，或用 --data-dir "
        "指定的文件夹）。与账号一起保存的一切都在那里：花园、生物、钻石、购买记录和你的游玩记录。</p>"
        "<p>"
        "如需删除，请先关闭游戏，再删除该文件夹。游戏中没有替你完成此操作的按钮。删除后无法恢复：下次启动时会以新的账号"
        "从头开始。</p>"
        "<p>如果你的游戏连接的是用 --server 指定的服务器，账号由该服务器保存，删除文件夹并不会将它从服务器上删除。</p>"
        "<p>其他问题请看<a href=\"{request}\">如何联系我们</a>。</p>"},
       {"帮助",
        "<p><b>怎么合成？</b>把三个相同的东西并排拖到一起。一次五个会有奖励。</p>"
        "<p><b>灰紫色的土地是什么？</b>沉睡的死寂之地。点两下生命之树就能得到生命火花，再点一下火花，它就会飞"
        "向死寂之地并治愈它。三个生命火花可以合成一个生命水滴，治愈得更多。在死寂之地上合成也能唤醒它。</p>"
        "<p><b>云上的数字是什么？</b>开启下方土地所需的生物之力，以及你现有的力量。孵化并培养生物就能提升。</p>"
        "<p><b>我的东西跑进泡泡里了。</b>因为没有空位。点一下泡泡就能放到空地上。</p>"
        "<p>其他问题请看<a href=\"{request}\">如何联系我们</a>。</p>"},
       {"联系我们",
        "<p>"
        "这里不需要填写任何内容。在游戏设置中点击联系我们，游戏联网时就会把你花园存档的副本连同设置最下方的玩家ID发送给"
        "客服团队。</p>"
        "<p>如果你是从联系我们来到这里，副本在你点击时就已发送；送达后，或无法发送时的原因，游戏都会告诉你。</p>"
        "<p>"
        "我们回送给你的东西会来到游戏里：丢失物品的补偿会在你下次启动游戏时以单独的窗口打开，信件则在游戏的邮件里等你。"
        "</p>"}}}},
};

/// A tag of the header as the game names its languages: "de-AT" reads as German, "zh-Hant" and "zh-HK" as the
/// traditional characters and any other Chinese as the simplified ones.
const Language* LanguageOfTag(std::string_view tag) {
    // Trimming matters because the items of a header such as "de, en" may keep the space after the
    // comma. Language tags compare without regard to case, so lowering lets "DE" and "de" count
    // alike. The string has to be a named local: `primary` looks into it, and a view of a
    // temporary would dangle at the end of the statement.
    const std::string lower = Text::ToLower(Text::TrimView(tag));
    // Without a hyphen, find gives npos and substr takes the whole tag: "ja" stays "ja", and
    // "de-at" becomes "de". Region and script are dropped for all languages but Chinese, so
    // "fr-CA" and "fr-CH" both read the French texts.
    const std::string_view primary = std::string_view(lower).substr(0, lower.find('-'));
    std::string_view wanted = primary;
    if (primary == "zh") {
        // Chinese is the one language with two entries, so the rest of the tag has to decide. The
        // script "hant" is enough anywhere in the tag, while Taiwan, Hong Kong and Macau count by
        // a region at the end: "zh-hant-sg" and "zh-hk" are traditional, "zh-sg" and a plain "zh"
        // are not. The tests read `lower`, which is why they are written in small letters.
        const bool isTraditional = lower.find("hant") != std::string::npos || lower.ends_with("-tw") ||
                                   lower.ends_with("-hk") || lower.ends_with("-mo");
        // Spelled with capitals to match the tags in Languages, unlike the lower-case `primary`
        // used for the other languages. Changing one side alone would leave Chinese unmatched.
        wanted = isTraditional ? "zh-TW" : "zh-CN";
    }
    for (const Language& language : Languages) {
        if (language.tag == wanted) return &language;
    }
    // Reached by a language without an entry such as "pt", by the wildcard "*" and by an empty
    // tag. Null tells LanguageOf to try the next item, which is why English is not chosen here:
    // for "pt, fr" it would come before the French that the reader also asked for.
    return nullptr;
}

/// The first language of the request's Accept-Language that the pages are written in; English when none is.
const Language& LanguageOf(const HttpRequest& request) {
    // Kept in a named variable because SplitViews gives views: the items look into this string and
    // need it alive until the loop ends. A temporary string inside the for statement is kept that
    // long only from C++23 on.
    const std::string header = request.Header("Accept-Language");
    for (const std::string_view item : Text::SplitViews(header, ",")) {
        // The cut at ';' drops the weight, which plays no part in the choice; left on, "fr;q=0.8"
        // would match nothing. An item without a weight is passed in full, since find gives npos.
        // For "pt-BR,fr;q=0.8,en;q=0.5" the first item finds no entry, the second becomes "fr" and
        // ends the loop, and English is never tried.
        if (const Language* language = LanguageOfTag(item.substr(0, item.find(';')))) return *language;
    }
    // Also the result for an empty header, as an empty tag matches no entry. The reference points
    // into the static table, so callers need neither a copy nor a check for a missing language.
    return Languages[0];
}

/// The portal's number for the pages of a language, as the game numbers them.
std::string_view PortalNumberOf(const Language& language) {
    // Works from a language to a number, for links on pages that were not asked for by number.
    // Only German, Russian and Korean have one of their own; the other seven languages, English
    // among them, share "2915". A number therefore cannot be turned back into a language, and
    // ServePortal does not try.
    if (language.tag == "de") return "2999";
    if (language.tag == "ru") return "3000";
    if (language.tag == "ko") return "3293";
    // A language added to Languages without a line here still gets a link that ServePortal
    // accepts, since that function takes any run of digits.
    return "2915";
}

/// A page that sends the player on to the request page links it from the root, so that the link holds whether the
/// page was asked for with a closing slash or without one. `portal` is the number the page was asked on, if any.
HttpResponse Answer(const HttpRequest& request, PageIndex index, std::string_view portal = {}) {
    // The language comes from the request and not from the path, so one address gives different
    // texts to different readers. "/portal/3000" asked for with the Accept-Language "de" shows the
    // German Help, and its link goes to "/portal/3000/request".
    const Language& language = LanguageOf(request);
    const Words& page = language.pages[index];
    // A page asked for by number keeps that number in its link, and a page without one takes the
    // language's: a Russian reader of "/portal/delete-account" gets "/portal/3000/request". The
    // number is written into the link unescaped; ServePortal has let only digits through by then,
    // and another caller would have to do the same. A text without the marker comes back as it
    // was, and the path worked out for it is simply dropped.
    const std::string body =
        Text::Replace(page.body, "{request}",
                      fmt::format("{}{}/request", PortalPath, portal.empty() ? PortalNumberOf(language) : portal));
    // The arguments are numbered because the title is used twice. The body goes in as an argument
    // and not as part of the format, so braces left in it are not read as fields. Braces in the
    // frame itself are: a style sheet added here would have to double its own. The charset
    // declaration tells the browser how to read the Korean, Russian, Japanese and Chinese texts.
    return HttpResponse::Answer(
        HttpStatus::Ok,
        fmt::format("<!DOCTYPE html>\n<html lang=\"{0}\"><head><meta charset=\"utf-8\">"
                    "<meta name=\"viewport\" content=\"width=device-width\"><title>Quillmara: {1}</title></head>"
                    "<body style=\"font-family: sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em\">"
                    "<h1>{1}</h1>{2}</body></html>\n",
                    language.tag, page.title, body));
}

// Serves the "/pages/" route directly and also ServePortal, for paths that carry no number. The
// Backend is left unnamed because the texts need nothing from it; it is there so that the function
// has the same parameters as the other handlers given to a Route.
HttpResponse ServePage(Backend&, const HttpRequest& request) {
    const std::string path = request.UrlPath();
    for (const auto& [pagePath, index] : Paths) {
        // No portal number is passed on, because these paths have none, so a link on the page
        // falls to PortalNumberOf. The test is exact: capitals, an extra slash or a longer path
        // lead to the 404 below.
        if (path == pagePath) return Answer(request, index);
    }
    return HttpResponse::Answer(HttpStatus::NotFound, "");
}

/// The portal's pages are numbered by language: "/portal/2915" and its form "/portal/2915/request".
HttpResponse ServePortal(Backend& backend, const HttpRequest& request) {
    // Owns the characters that `rest`, `number` and `after` look at. Answer copies the number into
    // the page before it returns, so the string lives long enough.
    const std::string path = request.UrlPath();
    // Needs a path no shorter than "/portal/", as substr throws std::out_of_range when asked to
    // start past the end. For "/portal/" itself the start equals the length, which is allowed and
    // gives an empty rest.
    const std::string_view rest = std::string_view(path).substr(PortalPath.size());
    // The first segment: "2915/request" gives "2915", and "2915" without a slash comes whole
    // because find returns npos.
    const std::string_view number = rest.substr(0, rest.find('/'));
    // The test for emptiness is needed in its own right: find_first_not_of on an empty view also
    // returns npos, so "/portal/" would otherwise count as a number. One letter or sign is enough
    // to fail, as in "2915a". Which digits they are is not checked, so "/portal/1" shows Help as
    // "/portal/2915" does. They are never converted to an integer, so a long run cannot overflow.
    const bool isNumber = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    // Hands over the whole request, so ServePage compares the full path again and not the part cut
    // off here. "/portal/delete-account" is found that way, and "/portal/help" ends in that
    // function's 404.
    if (!isNumber) return ServePage(backend, request);
    // Keeps its leading slash when there is more, so the cases below are "", "/" and "/request".
    const std::string_view after = rest.substr(number.size());
    // The number is passed on so that the link in Help stays on it, even for a reader whose
    // language has another: a Korean reader of "/portal/2915" goes on to "/portal/2915/request"
    // and not to 3293.
    if (after.empty() || after == "/") return Answer(request, Help, number);
    // The Request texts hold no {request}, so the number has nowhere to go and is left out. It has
    // been checked all the same: "/portal/abc/request" never comes this far.
    if (after == "/request") return Answer(request, Request);
    // A number followed by something else, as in "/portal/2915/articles", ends here and not in
    // ServePage, whose table has no numbered paths.
    return HttpResponse::Answer(HttpStatus::NotFound, "");
}

// A new page under this prefix needs an entry in Paths and a text in each language, but no route
// of its own.
const Route Policies(HttpMethod::Get, "/pages/", ServePage);
// The string is built while the static objects are initialised. PortalPath is constexpr and has
// its value before any such constructor runs, so the order of initialisation among files does not
// matter to it.
const Route Portal(HttpMethod::Get, std::string(PortalPath), ServePortal);

}  // namespace
