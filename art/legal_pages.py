"""The privacy and terms pages that the local server shows."""

from html import escape

STYLE = """
body { margin: 0; padding: 24px; background: #BFE6FF; color: #27324D; font: 17px/1.55 Nunito, system-ui, sans-serif; }
main { max-width: 36em; margin: auto; padding: 12px 36px 28px; background: #FFF; border-radius: 24px;
       box-shadow: 0 6px 0 #E3EAF8, 0 14px 30px #27324D22; }
h1 { font-weight: 900; }
h2 { margin-bottom: 0; font-size: 1.1em; color: #4A5F96; }
p { margin-top: 0.3em; }
"""

PRIVACY = {
    "What the game keeps": "Your progress, coins, skins and settings are files in the game's data folder on this computer.",
    "What it tells its server": (
        "An anonymous account is made at the first launch, with the device's model, system version, country and time "
        "zone. The game reports how levels were played. If you sign in, it also saves your progress there, and if "
        "you send feedback, your message and its pictures."
    ),
    "Where that server is": (
        "This page comes from the server that runs on your own computer and answers nobody else. It passes nothing on "
        "to advertisers, analytics firms or anyone at all."
    ),
    "Deleting your data": (
        "The settings can delete your account and your progress. Removing the data folder removes everything."
    ),
}

TERMS = {
    "Playing": "Trundle is yours to play for your own enjoyment.",
    "Coins and rewards": "Coins, skins, buildings and postcards exist only inside the game and have no money value.",
    "Your account": "Keep your data folder to yourself: whoever has it can play as you.",
    "Feedback": "Send only words and pictures that you have the right to share.",
    "No warranty": "The game is provided as it is. Levels, events and rewards may change from one version to the next.",
}


def page(title, sections):
    body = "\n".join(f"<h2>{escape(heading)}</h2>\n<p>{escape(text)}</p>" for heading, text in sections.items())
    return f"""<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Trundle: {title}</title>
<style>{STYLE}</style>
<main>
<h1>{title}</h1>
{body}
</main>
</html>
"""


def bake(out):
    out.server.text("privacy.html", page("Privacy Policy", PRIVACY))
    out.server.text("useragreement.html", page("Terms of Service", TERMS))
