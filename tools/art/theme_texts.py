"""The texts of each theme's bundle, in the game's twelve languages: the event's title, its message, its small print
and a second title. The names of its four skins (the ladder, then the boss) are those of the game's own texts, so that
the bundle never renames a skin."""

LANGUAGES = ("en", "es-419", "ko", "fr", "es", "pl", "it", "pt", "tr", "de", "ja", "zh-t")

TEXTS = {
    "frost": {
        "skins": (200, 201, 202, 203),
        "en": ("Frost Festival", "Glide over the ice, gather snowflakes and win the winter skins before the thaw!",
               "Skins you win stay yours after the event.", "Winter Games"),
        "es-419": ("Festival de Escarcha", "¡Deslízate sobre el hielo, junta copos de nieve y gana los aspectos de "
                   "invierno antes del deshielo!", "Los aspectos que ganes seguirán siendo tuyos después del evento.",
                   "Juegos de Invierno"),
        "ko": ("서리 축제", "얼음 위를 미끄러지며 눈송이를 모으고, 눈이 녹기 전에 겨울 스킨을 차지하세요!",
               "획득한 스킨은 이벤트가 끝난 뒤에도 계속 사용할 수 있습니다.", "겨울 게임"),
        "fr": ("Festival du Givre", "Glissez sur la glace, ramassez des flocons et gagnez les skins d'hiver avant le "
               "dégel !", "Les skins gagnés restent à vous après l'événement.", "Jeux d'Hiver"),
        "es": ("Festival de la Escarcha", "¡Deslízate por el hielo, recoge copos de nieve y gana los aspectos de "
               "invierno antes del deshielo!", "Los aspectos que ganes seguirán siendo tuyos tras el evento.",
               "Juegos de Invierno"),
        "pl": ("Festiwal Szronu", "Sun po lodzie, zbieraj płatki śniegu i zdobądź zimowe skórki, zanim nadejdzie "
               "odwilż!", "Zdobyte skórki zostają z tobą po wydarzeniu.", "Zimowe Igrzyska"),
        "it": ("Festival del Gelo", "Scivola sul ghiaccio, raccogli fiocchi di neve e vinci le skin invernali prima "
               "del disgelo!", "Le skin vinte restano tue anche dopo l'evento.", "Giochi d'Inverno"),
        "pt": ("Festival do Gelo", "Deslize pelo gelo, junte flocos de neve e ganhe as skins de inverno antes do "
               "degelo!", "As skins que ganhar continuam suas depois do evento.", "Jogos de Inverno"),
        "tr": ("Ayaz Festivali", "Buzun üstünde kay, kar tanelerini topla ve buzlar erimeden kış görünümlerini kazan!",
               "Kazandığın görünümler etkinlikten sonra da senin kalır.", "Kış Oyunları"),
        "de": ("Frostfest", "Gleite übers Eis, sammle Schneeflocken und gewinne die Winter-Skins, bevor das Tauwetter "
               "kommt!", "Gewonnene Skins bleiben auch nach dem Event deine.", "Winterspiele"),
        "ja": ("フロストフェスティバル", "氷の上をすべって雪の結晶を集め、雪がとける前に冬のスキンを手に入れよう！",
               "獲得したスキンはイベント終了後も使えます。", "ウィンターゲーム"),
        "zh-t": ("冰霜節", "在冰上滑行、收集雪花，在冰雪融化前贏得冬季造型！", "贏得的造型在活動結束後仍屬於你。",
                 "冬季運動會"),
    },
    "jungle": {
        "skins": (204, 205, 206, 207),
        "en": ("Jungle Carnival", "Dance through the vines, grab the fruit and parade home with the carnival skins!",
               "Skins you win stay yours after the event.", "Samba Parade"),
        "es-419": ("Carnaval de la Selva", "¡Baila entre las lianas, atrapa la fruta y desfila con los aspectos del "
                   "carnaval!", "Los aspectos que ganes seguirán siendo tuyos después del evento.", "Desfile de Samba"),
        "ko": ("정글 카니발", "덩굴 사이를 춤추듯 지나 과일을 모으고 카니발 스킨과 함께 행진하세요!",
               "획득한 스킨은 이벤트가 끝난 뒤에도 계속 사용할 수 있습니다.", "삼바 퍼레이드"),
        "fr": ("Carnaval de la Jungle", "Dansez entre les lianes, attrapez les fruits et défilez avec les skins du "
               "carnaval !", "Les skins gagnés restent à vous après l'événement.", "Parade de Samba"),
        "es": ("Carnaval de la Jungla", "¡Baila entre las lianas, coge la fruta y desfila con los aspectos del "
               "carnaval!", "Los aspectos que ganes seguirán siendo tuyos tras el evento.", "Desfile de Samba"),
        "pl": ("Karnawał w Dżungli", "Tańcz wśród lian, łap owoce i maszeruj w paradzie z karnawałowymi skórkami!",
               "Zdobyte skórki zostają z tobą po wydarzeniu.", "Parada Samby"),
        "it": ("Carnevale della Giungla", "Balla tra le liane, afferra la frutta e sfila con le skin del carnevale!",
               "Le skin vinte restano tue anche dopo l'evento.", "Parata di Samba"),
        "pt": ("Carnaval da Selva", "Dance entre os cipós, pegue as frutas e desfile com as skins do carnaval!",
               "As skins que ganhar continuam suas depois do evento.", "Desfile de Samba"),
        "tr": ("Orman Karnavalı", "Sarmaşıkların arasında dans et, meyveleri kap ve karnaval görünümleriyle geçit "
               "yap!", "Kazandığın görünümler etkinlikten sonra da senin kalır.", "Samba Geçidi"),
        "de": ("Dschungelkarneval", "Tanz durch die Lianen, schnapp dir das Obst und zieh mit den Karnevals-Skins "
               "durch die Straßen!", "Gewonnene Skins bleiben auch nach dem Event deine.", "Sambaparade"),
        "ja": ("ジャングルカーニバル", "ツタの間をおどりぬけ、フルーツを集めて、カーニバルのスキンでパレードしよう！",
               "獲得したスキンはイベント終了後も使えます。", "サンバパレード"),
        "zh-t": ("叢林嘉年華", "在藤蔓間起舞、抓住水果，穿上嘉年華造型一起遊行！", "贏得的造型在活動結束後仍屬於你。",
                 "森巴遊行"),
    },
    "neon": {
        "skins": (208, 209, 210, 211),
        "en": ("Neon Nights", "Race through the glowing city, light up the grid and claim the synthwave skins!",
               "Skins you win stay yours after the event.", "Midnight Drive"),
        "es-419": ("Noches de Neón", "¡Corre por la ciudad brillante, ilumina la cuadrícula y consigue los aspectos "
                   "synthwave!", "Los aspectos que ganes seguirán siendo tuyos después del evento.",
                   "Viaje de Medianoche"),
        "ko": ("네온 나이트", "빛나는 도시를 질주하며 그리드를 밝히고 신스웨이브 스킨을 차지하세요!",
               "획득한 스킨은 이벤트가 끝난 뒤에도 계속 사용할 수 있습니다.", "미드나잇 드라이브"),
        "fr": ("Nuits Néon", "Foncez dans la ville lumineuse, allumez la grille et remportez les skins synthwave !",
               "Les skins gagnés restent à vous après l'événement.", "Virée de Minuit"),
        "es": ("Noches de Neón", "¡Recorre la ciudad brillante, enciende la cuadrícula y consigue los aspectos "
               "synthwave!", "Los aspectos que ganes seguirán siendo tuyos tras el evento.", "Paseo de Medianoche"),
        "pl": ("Neonowe Noce", "Pędź przez świecące miasto, rozświetl siatkę i zdobądź skórki w stylu synthwave!",
               "Zdobyte skórki zostają z tobą po wydarzeniu.", "Nocna Jazda"),
        "it": ("Notti al Neon", "Sfreccia nella città luminosa, accendi la griglia e conquista le skin synthwave!",
               "Le skin vinte restano tue anche dopo l'evento.", "Corsa di Mezzanotte"),
        "pt": ("Noites de Neon", "Corra pela cidade brilhante, acenda a grade e conquiste as skins synthwave!",
               "As skins que ganhar continuam suas depois do evento.", "Passeio da Meia-Noite"),
        "tr": ("Neon Geceler", "Parlayan şehirde hızla ilerle, ızgarayı aydınlat ve synthwave görünümlerini kap!",
               "Kazandığın görünümler etkinlikten sonra da senin kalır.", "Gece Yarısı Sürüşü"),
        "de": ("Neonnächte", "Rase durch die leuchtende Stadt, bring das Raster zum Glühen und hol dir die "
               "Synthwave-Skins!", "Gewonnene Skins bleiben auch nach dem Event deine.", "Mitternachtsfahrt"),
        "ja": ("ネオンナイト", "光る街をかけぬけ、グリッドをかがやかせて、シンセウェーブのスキンを手に入れよう！",
               "獲得したスキンはイベント終了後も使えます。", "ミッドナイトドライブ"),
        "zh-t": ("霓虹之夜", "在閃耀的城市中飛馳、點亮網格，贏得合成波造型！", "贏得的造型在活動結束後仍屬於你。",
                 "午夜兜風"),
    },
}


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _game_names(code, skins):
    """The skins' names as the game's own texts give them; a skin that they do not name stops the build."""
    import html
    import re
    from sprite import ASSETS
    path = ASSETS / "localization" / f"localization_{code}.xml"
    text = path.read_text(encoding="utf-8") if path.exists() else ""
    found = {}
    for skin in skins:
        match = re.search(rf"<SnakeSkinName{skin}Text>([^<]*)</SnakeSkinName{skin}Text>", text)
        if not match:
            raise SystemExit(f"{path.name} names no skin {skin}")
        found[skin] = html.unescape(match.group(1))
    return found


def files(theme):
    """Each language's file of the theme, as (name, XML)."""
    texts = TEXTS[theme]
    for code in LANGUAGES:
        title, message, disclaimer, custom = texts[code]
        entries = [("EventTitleText", title), ("EventMessageText1", message), ("EventDisclaimerText", disclaimer),
                   ("CustomLiveEventText", custom)]
        names = _game_names(code, texts["skins"])
        entries += [(f"SnakeSkinName{skin}Text", names[skin]) for skin in texts["skins"]]
        body = "".join(f"  <{key}>{_escape(value)}</{key}>\n" for key, value in entries)
        yield f"localization_{code}", f'<?xml version="1.0" encoding="utf-8"?>\n<texts>\n{body}</texts>\n'
