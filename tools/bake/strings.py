"""String tables are written by feature, with all languages side by side, and loaded by language."""

import re

from .errors import BakeError, blame

LANGUAGES = ("en", "fr", "ru", "de", "pt", "ja", "es", "zh", "zh_TW", "ko")
CONVERSION = re.compile(r"%(?:%|[-+0#]*\d*(?:\.\d+)?(?:ll|l|z)?[diuxXfgsc])")

NO_BREAK = "\u00a0"
# Languages that set blanks between words. Japanese and Chinese carry their own line breaks.
SPACED = ("en", "fr", "ru", "de", "pt", "es", "ko")
# Russian typesetting keeps a short preposition, conjunction or particle on the line of the word that follows it.
RUSSIAN_CLINGING = re.compile(
    r"(?<![\w-])(а|в|во|и|к|ко|о|об|с|со|у|но|на|по|за|от|до|из|не|ни|без|для|при|про|под|над)( )(?=\S)",
    re.IGNORECASE)
# A one-letter word before a hyphen, as in "e-mail", which the line must not be broken after.
LETTER_HYPHEN = re.compile(r"(?<![\w-])(\w)-(?=\w)")
WORD_JOINER = "\u2060"

# Chinese sets one blank between its characters and a Latin word or a number ("第 6 关", "使用 Facebook 登录", as the
# city card's "城市 1" has it), but none in a date or a time, between a number and its unit ("1月", "2天19小时").
# Japanese sets none ("レベル6").
HAN = "\u3400-\u9fff"
KANA = "\u3040-\u30ff"
UNITS = "年月日天时小分秒"
LATIN_OR_NUMBER = r"(?:%(?:\d\$)?d|[A-Za-z0-9])"
UNSPACED_NEIGHBOURS = re.compile(rf"(?![{UNITS}])[{HAN}]{LATIN_OR_NUMBER}|[A-Za-z0-9](?![{UNITS}])[{HAN}]")
SPACED_NEIGHBOURS = re.compile(rf"[{HAN}{KANA}] {LATIN_OR_NUMBER}|[A-Za-z0-9] [{HAN}{KANA}]")
SPACING_RULES = {"zh": (UNSPACED_NEIGHBOURS, "a blank"), "zh_TW": (UNSPACED_NEIGHBOURS, "a blank"),
                 "ja": (SPACED_NEIGHBOURS, "no blank")}


def check_spacing(language, text):
    if language in SPACING_RULES and "<" not in text:
        pattern, wanted = SPACING_RULES[language]
        if found := pattern.search(text):
            raise BakeError(f"{language} sets {wanted} between its letters and a Latin word or a number: {found[0]!r}")


def typeset(language, text):
    """The blanks of a text as they are baked: no-break where a line must not end. Markup is left as it stands."""
    if language not in SPACED or "<" in text:
        return text
    text = LETTER_HYPHEN.sub(lambda match: match[1] + "-" + WORD_JOINER, text)
    if language == "ru":
        text = RUSSIAN_CLINGING.sub(lambda match: match[1] + NO_BREAK, text)
    return text


def check_entry(texts):
    if not isinstance(texts, dict):
        raise BakeError("must be an object with a text for each language")
    if odd := sorted(set(texts) ^ set(LANGUAGES)):
        raise BakeError(f"missing or unknown languages: {', '.join(odd)}")
    for language in LANGUAGES:
        if not isinstance(texts[language], str) or not texts[language]:
            raise BakeError(f"no text for {language}")
        if CONVERSION.findall(texts[language]) != CONVERSION.findall(texts["en"]):
            raise BakeError(f"the conversions of {language} differ from the English ones")
        check_spacing(language, texts[language])


def merge(table, feature):
    """Adds a feature's entries. Features may share a key as long as it means the same; the first one's texts hold."""
    for key, texts in feature.items():
        with blame(f'"{key}"'):
            check_entry(texts)
            if table.setdefault(key, texts)["en"] != texts["en"]:
                raise BakeError("another feature gives this key another English text")


def split_by_language(entries):
    table = {}
    merge(table, entries)
    return {language: {key: typeset(language, table[key][language]) for key in sorted(table)} for language in LANGUAGES}
