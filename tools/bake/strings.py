"""String tables are written by feature, with all languages side by side, and loaded by language."""

import re

from .errors import BakeError, blame

LANGUAGES = ("en", "fr", "ru", "de", "pt", "ja", "es", "zh", "zh_TW", "ko")
CONVERSION = re.compile(r"%(?:%|[-+0#]*\d*(?:\.\d+)?(?:ll|l|z)?[diuxXfgsc])")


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
    return {language: {key: table[key][language] for key in sorted(table)} for language in LANGUAGES}
