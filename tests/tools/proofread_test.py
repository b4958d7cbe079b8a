"""The tour's checks of texts that shrink, leave a word alone on their last line or end a line on a preposition."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "tour")]
sys.dont_write_bytecode = True

import proofread


def node(depth, text="", cls="Label", font_size=0, shrink=1, lines=None):
    lines = text.split("\n") if lines is None else lines
    return {"class": cls, "name": "", "text": text, "lines": len(lines), "fontSize": font_size, "shrink": shrink,
            "lineTexts": lines, "box": [0, 0, 100, 50], "depth": depth}


def menu(shrinks):
    """A screen with a list of buttons, each with a label of size 50 that its button shrinks as far as given."""
    nodes = [node(0, cls="Scene"), node(1, cls="Node")]
    for index, shrink in enumerate(shrinks):
        nodes += [node(2, cls="Button"), node(3, f"Item {index}", font_size=50, shrink=shrink)]
    return nodes


class ShrunkTest(unittest.TestCase):
    def test_a_label_drawn_far_below_its_own_size_or_below_its_siblings(self):
        cases = [([1, 1, 1], []), ([1, 0.6, 1], ["'Item 1' is drawn at 60% of the size it is set at"]),
                 ([0.8, 0.76, 0.8], []),
                 # Labels that a pulse draws larger than they are set.
                 ([1.2, 0.85, 1.2], ["'Item 1' is shrunk to 71% of the size of 'Item 0'"]), ([1.2, 0.95, 1.2], [])]
        for shrinks, found in cases:
            self.assertEqual(list(proofread.shrunk(menu(shrinks), None)), found, shrinks)

    def test_siblings_of_other_sizes_count_and_texts_under_other_grandparents_do_not(self):
        title_and_text = [node(0, cls="Scene"), node(1, cls="Sprite"), node(2, "Title", font_size=52, shrink=1.3),
                          node(2, "Body", font_size=30, shrink=0.9)]
        self.assertEqual(list(proofread.shrunk(title_and_text, None)), ["'Body' is shrunk to 69% of the size of 'Title'"])
        apart = [node(0, cls="Scene"), node(1, cls="Node"), node(2, cls="Button"), node(3, "Yes", font_size=40, shrink=1.3),
                 node(1, cls="Node"), node(2, cls="Button"), node(3, "Not now", font_size=40, shrink=0.9)]
        self.assertEqual(list(proofread.shrunk(apart, None)), [])


class LoneWordsTest(unittest.TestCase):
    def test_a_paragraph_that_the_width_wraps_to_leave_one_word_on_its_last_line(self):
        cases = [(["Aucune vidéo pour le moment. Réessaie plus ", "tard."], True),
                 (["Gagne des niveaux pour obtenir plus de ", "pièces\xa0!"], True),
                 (["Nenhum vídeo disponível ", "agora.", "Tente mais tarde."], True),  # Not the last paragraph.
                 (["Aucune vidéo pour le moment. Réessaie ", "plus tard."], False),
                 (["Encha o carrinho dourado de moedas ", "extraordinárias"], True),
                 (["COMING ", "SOON"], False),  # Two words on two lines are balanced.
                 (["Finish the", "previous city"], False),
                 (["Vamos", "lá!"], False),  # Its writer broke it there.
                 (["LEVEL 7"], False),
                 (["Теперь прогресс сохраняется ", "автоматически."], True),
                 (["Обновите игру — и\xa0вперёд, ", "к\xa0победам!"], False)]
        for lines, found in cases:
            breaks = [line.endswith(" ") for line in lines[:-1]]
            text = "".join(line + ("" if wrapped else "\n") for line, wrapped in zip(lines, breaks)) + lines[-1]
            self.assertEqual(bool(list(proofread.lone_words([node(0, text, lines=lines)]))), found, lines)


class BarePrepositionsTest(unittest.TestCase):
    def test_a_russian_line_that_ends_on_a_preposition_of_one_letter(self):
        cases = [(["Обновите игру — и вперёд, к ", "победам!"], "ru", True),
                 (["Обновите игру — и вперёд, ", "к\xa0победам!"], "ru", False),
                 (["Нажмите на ", "участок"], "ru", False),  # Two letters: the tables bind it, the check does not.
                 (["Touch a ", "star"], "en", False)]
        for lines, language, found in cases:
            text = "".join(lines)
            self.assertEqual(bool(list(proofread.bare_prepositions([node(0, text, lines=lines)], language))), found,
                             lines)


if __name__ == "__main__":
    unittest.main()
