"""Languages, loading tips, the calendar, system mail and names for fleets."""

from output import *

# By Language.
LANGUAGES = [(14, "English", "USD"), (8, "简体中文", "CNY"), (9, "繁體中文", "HKD"), (28, "한국어", "KRW"), (39, "Русский", "RUB")]
for id, name, currency in LANGUAGES:
    row("Systemlanguage", id, SystemLanguage=Text(name), Currency=currency)
    row("Mainlanguage", id, MainLanguage=Text(name))

TIPS = ["A fleet sails at the speed of its slowest soldier.", "Goods fetch more the farther you carry them.",
        "Finish a level's research to raise your city.", "Allies can shorten your waits. Ask them.",
        "The richest waters lie in the middle of the sea.", "Short waits can be finished for free."]
for id, tip in enumerate(TIPS):
    row("Checkversion", id, CheckVersionlanguageText=Text(tip), ShowTime=4)

row("Contactcustomerservice", 1, Title=Text("Email:\\s"), Content="support@velmora.example")
row("Contactcustomerservice", 2, Title=Text("Forum:\\s"), Content="https://forum.velmora.example")

NEWS = ["The last Sovereign's heir is lost at sea.", "Port Merrow lights its great lamp.", "Pepper is dearer than silver in Skarvik.",
        "A kraken is sighted off Baleen.", "The Free Captains refuse the Crown's tax.", "The mountain at Cinder Bay wakes.",
        "Lianzhou opens its harbour to strangers.", "A comet hangs over the Throne of Tides.", "The herring fail, then return twofold.",
        "Highcastle's clockmakers find the longitude.", "A quiet year. The chroniclers complain."]
# A day of the server's life is a year of the world.
for day in range(1, 731):
    row("Historyyears", day, Year=1500 + day, News=Text(NEWS[(day - 1) % len(NEWS)]))

ALLIANCE, SYSTEM, REPORT = 3, 4, 1
MAIL_ICONS = {ALLIANCE: "shaking-hands", SYSTEM: "envelope", REPORT: "spyglass"}
# By ESystemNotification; rows 22 to 34 serve the territory and scouting reports. A text with more arguments than the
# server sends cannot be shown, so only those whose arguments the client knows take any.
NOTICES = {
    1: (ALLIANCE, "New President", "The alliance has a new president."),
    2: (ALLIANCE, "Alliance Disbanded", "Your alliance has been disbanded."),
    3: (ALLIANCE, "Alliance Founded", "Your flag is raised. Now find a crew to sail under it."),
    4: (ALLIANCE, "Rank Changed", "Your rank in the alliance has changed."),
    5: (ALLIANCE, "Welcome Aboard", "You have joined an alliance."),
    6: (ALLIANCE, "Alliance Left", "You have left your alliance."),
    7: (ALLIANCE, "Expelled", "You have been expelled from your alliance."),
    8: (ALLIANCE, "Application", "Your application has been answered."),
    9: (SYSTEM, "City Moved", "Your city was driven from its anchorage."),
    10: (SYSTEM, "City Rebuilt", "Your people have rebuilt the city in safer waters."),
    11: (ALLIANCE, "New Vice President", "The alliance has a new vice president."),
    12: (SYSTEM, "Target Gone", "Your {0} found no {1} where it sailed, and has turned back."),
    13: (ALLIANCE, "Rally", "An ally calls for a rally against an enemy."),
    14: (ALLIANCE, "Great Hunt", "An ally calls for a rally against a great beast."),
    15: (ALLIANCE, "Sent Home", "Your fleet was dismissed from the rally."),
    16: (ALLIANCE, "Rally Disbanded", "The rally is off, and your fleet is coming home."),
    17: (SYSTEM, "No Battle", "Your fleet arrived to find nobody to fight."),
    18: (SYSTEM, "Shield Raised", "Your city is under a shield."),
    19: (SYSTEM, "Shield Fading", "Your shield will fall soon."),
    20: (ALLIANCE, "Alliance Grows", "Your alliance has reached a new level."),
    21: (SYSTEM, "Activity Reward", "Here is what you earned."),
    22: (SYSTEM, "Well Done", "Another prize is yours."),
    23: (SYSTEM, "Spoils", "What was theirs is now yours."),
    24: (REPORT, "Occupation Failed", "[{0}] {1} held the territory against you."),
    25: (REPORT, "Territory Lost", "[{0}] {1} has taken one of your territories."),
    26: (REPORT, "Territory Given Up", "You have struck your flag here."),
    27: (REPORT, "City Scouted", "Your scouts are back from the city of {1}."),
    28: (REPORT, "Fleet Scouted", "Your scouts are back from the fleet of {1}."),
    29: (REPORT, "Scouting Failed", "Your scouts could not get near the city of {1}."),
    30: (REPORT, "Scouting Failed", "Your scouts could not get near the fleet of {1}."),
    31: (REPORT, "Nothing Found", "The city was gone when your scouts arrived."),
    32: (REPORT, "Nothing Found", "The fleet was gone when your scouts arrived."),
    33: (REPORT, "Scouts Sighted", "[{0}] {1} has scouted your city."),
    34: (REPORT, "Scouts Sighted", "[{0}] {1} has scouted your fleet."),
    10001: (SYSTEM, "Notice", "A word from the harbour master."),
    10002: (SYSTEM, "Account Bound", "Your voyage is safe now. Please accept this gift."),
    10003: (SYSTEM, "Voyage Rewards", "Here are the rewards that you did not collect."),
    10004: (SYSTEM, "Patron's Rewards", "Here are the rewards that you did not collect."),
    10005: (SYSTEM, "Trade King", "Your ledger has been judged. Here is your prize."),
    10006: (SYSTEM, "Daily Tour", "Welcome home. Here is your prize."),
    10007: (ALLIANCE, "Monster Unlocked", "Your alliance can hunt a new monster."),
    10008: (SYSTEM, "Daily Rewards", "Here are the rewards that you did not collect."),
    10009: (SYSTEM, "Welcome, Captain", "The sea is wide and the tide is turning. Good luck!"),
    10010: (SYSTEM, "Purchase Rewards", "Here are the rewards that you did not collect."),
    10011: (SYSTEM, "Grand Reward", "Here is the grand reward that you did not collect."),
    10012: (SYSTEM, "A City Falls", "A king city has a new ruler."),
    10013: (SYSTEM, "Title Granted", "The great king has given you a title."),
    10014: (SYSTEM, "Title Revoked", "The great king has taken your title back."),
    10015: (SYSTEM, "Royal Gift", "The great king sends you a gift."),
    10016: (SYSTEM, "Royal Decree", "The great king has issued a decree."),
}
for id, (tab, title, text) in NOTICES.items():
    row("Systemnotificationtype", id, MailTypeClassify=tab, MailCorner=picture("ANewUI", MAIL_ICONS[tab], "sand"),
        NotificationName=Text(title), NotificationContent=Text(text))

# The two halves are joined without a blank, and the whole must be 6 to 12 characters long.
NAMES = "Storm:rider Black:tide Salt:wind Iron:keel Red:gull Sea:wolf Star:board Gold:wake Grey:fin Wave:dancer Fair:wind Deep:water"
for country, (language, _, _) in enumerate(LANGUAGES, 1):
    row("Atificialintelligencecountry", country, LanguageId=language)
    for n, name in enumerate(NAMES.split(), 1):
        first, second = name.split(":")
        row("Atificialintelligencename", country * 100 + n, CountryId=country, LastName=first, Name=second)
