"""The pyramids and the Sphinx, with a caravan passing in the low sun."""

from art.travel.scenery import *


def pyramid(x, y, height, distance=0, capped=False):
    """`distance` from 0 to 1 fades it into the air."""

    def faded(colour):
        return mix(colour, "#FFC48A", distance)

    chance = random.Random(x)
    apex, corner = (x, y - height), (x + height * 0.16, y + height * 0.05)
    left, right = (x - height * 0.98, y), (x + height * 0.92, y - height * 0.02)

    def face(end, light, dark, joint):

        def at(down, along):
            return [lerp(a, lerp(b, c, along), down) for a, b, c in zip(apex, end, corner)]

        rows = int(height / 11)
        blocks = []
        for row in range(2, rows + 1):
            top, foot, count = (row - 1) / rows, row / rows, row + 1
            blocks.append(line([at(foot, 0), at(foot, 1)], faded(joint), 1.2, opacity=0.4))
            for i in range(count):
                if chance.random() < 0.4:
                    a, b = i / count, (i + 1) / count
                    blocks.append(
                        polygon([at(top, a), at(top, b), at(foot, b), at(foot, a)],
                                chance.choice((faded(joint), "#FFF0C4")), opacity=chance.uniform(0.06, 0.2)))
        cap = capped and polygon([apex, *(at(0.2 + 0.04 * chance.random(), i / 6)
                                          for i in range(7))], lighten(faded(light), 0.22))
        return [polygon([apex, end, corner], linear(faded(light), faded(dark))), blocks, cap]

    return [
        face(left, "#FFD884", "#F2A552", "#B8683A"),
        face(right, "#B8624E", "#8E4A58", "#5F3050"),
        line([apex, corner], "#FFEFC0", 1.6, opacity=0.7)
    ]


def sphinx(x, y, scale):
    """From the front left, with its paws at (x, y)."""
    stone, shade, carved = across("#FFD68A", "#EBA45C", "#C0744C"), "#A85C48", "#7E4238"
    cloth = path(
        "M0-318C-44-318-66-300-78-270L-112-178Q-112-160-66-152L-58-92"
        "H58L66-152Q112-160 112-178L78-270C66-300 44-318 0-318Z"
    )
    eye = join(line("M10-252Q25-262 42-251", carved, 3.4),
               path("M11-238Q24-249 38-238Q25-231 11-238Z", "#FFEFC8", stroke=carved, stroke_width=2.6),
               circle(24, -239, 4.6, carved), line("M38-238L47-236", carved, 2.6))

    def paw(at):
        return [
            path(f"M{at - 40} 0V-26Q{at - 38}-52 {at - 12}-56L{at + 50}-78H{at + 96}V-22L{at + 40} 0Z", shade),
            rect(at - 42, -54, 84, 54, stone, 22),
            rect(at - 42, -20, 84, 20, stone),
            line(f"M{at - 20}-26V-2M{at}-28V-2M{at + 20}-26V-2", carved, 2.6, opacity=0.7)
        ]

    body = path("M-92-40Q-98-130-60-160H70Q110-150 170-146Q260-160 296-110Q318-70 312-30L100-10Z")
    return group(
        polygon([(-150, 2), (120, 4), (520, -6), (420, -44), (200, -40)], "#8E4A58", opacity=0.4),
        clip(body, rect(-100, -170, 420, 170, across("#FFD68A", (0.36, "#E0985A"), (0.48, "#B4664A"), "#9A5250")), [
            line(roughen(level, [(-100, level), (320, level - 8)], 0.02), carved, 2, opacity=0.3)
            for level in range(-136, -10, 17)
        ], line("M216-28Q200-96 268-100", carved, 3, opacity=0.5)),
        clip(cloth, rect(-114, -320, 228, 230, stone), [
            line(f"M-120 {level + 12}Q0 {level - 14} 120 {level + 12}", "#2F7C9A", 7.5, opacity=0.62)
            for level in range(-310, -90, 17)
        ], rect(0, -320, 114, 230, across(("#6A3050", 0), ("#6A3050", 0.4))),
             ellipse(6, -205, 66, 70, "#6A3050", opacity=0.35)),
        rect(-28, -180, 56, 90, linear(shade, "#EBA45C")),
        [line(f"M-27 {level}Q0 {level + 16} 27 {level}", carved, 2.4, opacity=0.5) for level in (-132, -120, -108)],
        mirrored(ellipse(54, -232, 9, 18, "#E0985A")),
        path("M-50-274H50V-226Q48-176 0-164Q-48-176-50-226Z", stone),
        path("M-53-282Q0-294 53-282V-268Q0-280-53-268Z", across("#FFE9A8", "#D98E4A")),
        mirrored(eye),
        path("M2-244L12-208Q2-203-9-208Z", shade, opacity=0.7),
        line("M-17-193Q0-187 17-193", carved, 3),
        line("M-8-184Q0-181 8-184", shade, 2.4),
        ellipse(0, -294, 6, 14, "#FFE9A8", stroke=shade, stroke_width=1.5),
        paw(-96),
        paw(26),
        x=x,
        y=y,
        scale=scale,
    )


def camel(x, y, height, cloth, step):
    hide, dark = "#9A5238", "#6F3838"
    legs = [
        line([(hip, -52), (hip + swing * 0.7 + 2, -28), (hip + swing, 0)], colour, 5)
        for hip, swing, colour in ((-26, -step, dark), (16, step, dark), (-30, step, hide), (12, -step, hide))
    ]
    return group(
        polygon([(-34, 0), (22, 0), (120, 16), (40, 18)], "#8E4A58", opacity=0.3),
        legs,
        line("M-37-66Q-44-56-42-42", dark, 2.6),
        path(
            "M-38-60Q-38-76-24-80Q-12-102 2-86Q10-76 20-72Q34-66 36-86Q36-102 48-101"
            "L62-96Q66-89 58-88L47-87Q48-52 22-50Q14-42-6-46Q-22-50-26-44Q-38-46-38-60Z", linear("#C97A48", hide)),
        circle(50, -96, 1.3, INK),
        path("M-26-80Q-10-100 6-82L5-58H-25Z", cloth),
        line("M-25-62H5", GOLD, 3),
        line("M-24-55H5", cloth, 5, stroke_dasharray="0.1 5.6"),
        path("M-19-88Q-20-116-9-117Q1-114 0-90L5-70H-3Z", "#FFF6E6"),
        circle(-8, -122, 6, "#8A4A34"),
        path("M-15-121A7 8 0 0 1-1-125L-10-122L-17-108Z", cloth),
        line("M-2-102Q26-80 57-90", dark, 1),
        x=x,
        y=y,
        scale=height / 100,
    )


def draw():
    chance = random.Random(3)
    wind = [
        line(f"M{x} {y}q30-9 60-2t60-3", "#C9703F", 2, opacity=0.35)
        for x, y in ((chance.uniform(-40, 940), chance.uniform(930, 1000)) for _ in range(34))
    ]
    greens = ("#2F5A4A", "#3F7A50", "#6A9A50")
    return postcard(
        sky("#2F86B8", (0.3, "#7CB9C4"), (0.58, "#FFD9A0"), (0.82, "#FFB070"), "#FF9060", horizon=660),
        sun(190, 372, 66, "#FFE2A0"),
        wisps("#FFF0D6", (700, 120, 460), (260, 190, 340), (900, 300, 280), (150, 410, 320), opacity=0.7),
        birds("#7A4450", (380, 250, 36), (430, 222, 26), (340, 208, 22)),
        balloon(870, 190, 34, RED, GOLD),
        ridge(1, [(0, 616), (300, 626), (700, 610), (1000, 622)], "#F0A070", amount=0.02),
        pyramid(860, 632, 240, 0.35),
        pyramid(130, 640, 160, 0.3),
        rect(0, 636, SIDE, 370, linear("#FFC884", "#F0A25A")),
        polygon([(600, 690), (900, 660), (1000, 664), (1000, 716)], "#8E4A58", opacity=0.35),
        pyramid(530, 672, 430, capped=True),
        [
            palm(x, 706, height, lean, "#A8664A", ("#6F8A5A", "#8FA060"))
            for x, height, lean in ((120, 96, -12), (150, 120, 10), (184, 80, 16))
        ],
        haze(600, 720, "#FFD49A", 0.4),
        path("M0 716Q200 690 420 730T1000 720V1000H0Z", linear("#FFD48E", "#E8964E")),
        path("M0 716Q200 690 420 730Q240 716 150 760Q60 790 0 780Z", "#D98450", opacity=0.5),
        shadowed(sphinx(706, 872, 0.94), dy=0, softness=9, opacity=0.45, colour="#6A3050"),
        path("M0 850Q220 810 460 872T1000 890V1000H0Z", linear("#FFDC96", "#EE9E50")),
        camel(170, 876, 104, TEAL, 7),
        camel(322, 892, 116, "#E0384A", -8),
        line("M232 784Q256 830 282 822", "#6F3838", 1.4),
        line("M390 790Q420 850 452 850", "#6F3838", 1.4),
        person(460, 906, 92, "#FFF6E6", "#6F3838"),
        path("M0 960Q260 900 560 950T1000 930V1000H0Z", linear("#E8924E", "#B8624A")),
        line("M0 960Q260 900 560 950T1000 930", "#FFE2A8", 2.5),
        wind,
        palm(4, 1010, 230, 6, "#7A4638", greens),
        foliage(1, 970, 1000, 90, 44, greens, 9, 50),
    )
