"""Closed vessels, where all is in the order of the pulls: who meets whom, and which floor is still there."""

from machine import Machine
from shapes import *

m = Machine("bulb", disc(0, 500, 205), tube("0,100 0,320"),
            a="0,480>", n="0,170<", A=(0, 590), N=(0, 300), S=(0, 395))
m.level("First Drop", "A:c30", "a n")

m = Machine("hourglass", vase("60,80 195,175~70 195,275~70 74,370 74,420 180,510~70 180,730~50"),
            t="0,585<", a="0,395>", n="0,50<", T=(0, 660), A=(0, 490), N=(0, 160), S=(0, 275))
m.level("Wet Paint", "A:c26 N:g22", "a n", omit="t")
m.level("Short Fuse", "T:c A:bomb S:spike", "a t n")
m.level("Egg Timer", "T:big A:g N:g12 S:spike", "t a n", shut="n")

m = Machine("twins", vase("60,100 185,230~100 185,770~55"), partitions=["0,770 0,565"],
            a="-90,580<", b="90,580>", m="0,380>", n="0,60<", A=(-92, 670), B=(92, 670), M=(0, 450), N=(0, 190))
m.level("Next Door", "A:c B:g", "a b m", omit="n")
m.level("Neighbours", "A:bomb B:c N:bomb", "a m b n")

m = Machine("heart", vase("60,130~100 275,440~170 215,735~125 70,715~100 0,610~18"),
            d="0,410>0,640", f="0,410>", n="0,70<", A=(-125, 520), B=(125, 520), N=(0, 190), S=(-110, 345))
m.level("Sweethearts", "A:c B:g N:g16", "d f n")
m.level("Heartbreak", "A:big B:g S:spike", "d f", omit="n")

m = Machine("fork", vase("60,100 95,180~90 75,300~70 225,470~80 225,770~70 85,770~70 85,520~50 0,440~18"),
            a="-155,535<", b="155,535>", m="0,290>", n="0,70<", A=(-155, 640), B=(155, 640), M=(0, 360), N=(0, 180))
m.level("Do Not Touch", "A:c B:bomb N:g", "a n", omit="m")
m.level("Hold the Door", "A:g B:c", "n a b n", omit="m", ajar="n")
m.level("Fuse Box", "A:bomb B:c M:bomb N:g", "a b m n", mirror=True)

m = Machine("drum", disc(0, 450, 238), tube("0,100 0,250", 130),
            p="-168,282>168,618", q="168,282>-168,618", n="0,70<",
            T=(0, 590), L=(-150, 450), R=(150, 450), N=(0, 170))
m.level("Noughts and Crosses", "T:c L:c R:g", "p q", omit="n")
m.level("Drum Roll", "T:c L:g R:bomb N:bomb", "q p n")
m.level("Snare", "T:bomb L:c R:bomb N:g", "p n", mirror=True)

m = Machine("crown", vase("60,90 215,260~90 215,615~70"), box(-72, 500, 72, 815, 72),
            partitions=["-72,640 -72,435", "72,640 72,435"],
            t="0,675>", l="-140,450<", r="-72,450>215,450", m="0,290<", n="0,45>",
            T=(0, 740), C=(0, 540), L=(-143, 530), R=(143, 530), M=(-100, 360), N=(0, 160), S=(0, 385))
m.level("Heavy Crown", "T:bomb C:c L:bomb R:g N:g", "r n", omit="m")
m.level("Coronation", "T:c C:bomb R:bomb L:g", "r t l n", omit="m", mirror=True)
m.level("Usurper", "T:c L:g C:bomb R:bomb M:g", "r", omit="")

m = Machine("snowman", disc(0, 735, 92), disc(0, 555, 125), disc(0, 280, 165), tube("0,100 0,700", 130),
            *pair(poly("120,265 335,335~50 335,475~50 120,405")),
            h="0,662>", b="0,435>", l="-200,350^", r="200,350^", n="0,60<",
            H=(0, 740), B=(0, 540), L=(-270, 390), R=(270, 390), N=(0, 200), S=(0, 320))
m.level("Coal for Eyes", "H:c B:g L:bomb R:g", "h b r n")
m.level("Snowball Fight", "H:c B:bomb L:bomb R:g", "b l h r n")

m = Machine("cactus", tube("0,100 0,740", 130), tube("-180,690 -180,500 0,390"), tube("185,440 185,280 0,175"),
            t="0,620>", l="-180,555<", r="185,335>", m="0,300<", n="0,50<",
            T=(0, 720), L=(-180, 650), R=(185, 420), M=(0, 370), N=(0, 130))
m.level("Prickly Pear", "T:bomb L:c M:g R:g", "l m r n")
m.level("Desert Bloom", "T:c L:bomb M:bomb R:g N:g", "l t m r n", mirror=True)

m = Machine("mushroom", vase("60,90 120,170~90 75,400~40 300,480~45 240,690~220 0,765~400"),
            l="-85,550^", r="85,550^", c="0,360>", n="0,55<",
            L=(-180, 540), R=(180, 540), C=(0, 450), N=(0, 160), S=(0, 275))
m.level("Toadstool", "L:c C:g R:bomb N:g", "l c n")
m.level("Puffball", "L:bomb C:bomb R:c N:g", "l r c n")

m = Machine("kite", vase("60,110 265,440~60 0,790~50"),
            v="0,75>0,765", l="0,440>-250,440", r="0,440>250,440", n="0,75<",
            A=(-85, 520), B=(85, 520), C=(-85, 330), D=(85, 330))
m.level("Four Winds", "A:c B:bomb C:g D:g", "l v n")
m.level("Crosswind", "A:bomb B:c C:bomb D:g", "l r n")

m = Machine("onion", vase("60,110 290,300~210 230,590~220 0,800~25"),
            partitions=["-85,345 -130,480~130 0,640~20 130,480~130 85,345"],
            l="-180,360<", r="-88,360>255,360", a="-180,520<", b="180,520>", n="0,55<",
            I=(0, 470), A=(-140, 600), B=(140, 600), L=(-185, 430), R=(185, 430), N=(0, 180))
m.level("Onion Skin", "I:c R:g L:g A:bomb", "r l n", omit="b")
m.level("Tears", "I:bomb R:bomb B:c L:g", "r b l n", omit="a")

m = Machine("cherries", disc(-135, 570, 108), disc(110, 720, 108), disc(0, 235, 135),
            tube("-135,570 -135,410 0,280"), tube("110,720 110,400 0,280"),
            a="-135,455<", b="110,600>", c="110,465>", n="0,55<", A=(-135, 570), B=(110, 720), C=(110, 530), N=(0, 190))
m.level("Cherry Picking", "A:c B:c14 C:g N:g14", "a c b n")
m.level("Cherry Bomb", "A:bomb B:c C:bomb", "a c b n")

m = Machine("house", vase("60,80 190,190~60 190,600~18 235,600~18 0,825~25"), partitions=["0,570 0,425"],
            t="-190,585>190,585", a="-95,440<", b="95,440>", m="0,265<", n="0,50>",
            T=(0, 680), U=(-70, 660), A=(-95, 510), B=(95, 510), M=(-95, 330), K=(60, 330), N=(0, 150), S=(-95, 365))
m.level("Spring Cleaning", "T:c A:bomb B:g M:bomb N:g14", "a t b m n")
m.level("Attic", "T:c A:bomb B:biggrey S:spike", "a", omit="")

m = Machine("cat", oval(0, 400, 245, 215), tube("0,100 0,250", 130), *pair(poly("232,440 215,770~28 20,590")),
            partitions=["0,615 0,300"],
            a="0,540>-230,510", b="0,540>230,510", l="0,315>-240,360", r="0,315>240,360", n="0,70<",
            A=(-150, 610), B=(150, 610), L=(-90, 420), R=(90, 420), N=(0, 190))
m.level("Cat's Eyes", "A:c B:g L:bomb R:bomb", "l r a b n")
m.level("Nine Lives", "A:bomb B:c L:g R:bomb N:bomb", "r b l n")

m = Machine("butterfly", tube("0,100 0,650", 130), *pair(poly("55,515 245,615~70 245,810~80 130,800~60 55,650")),
            *pair(poly("55,235 285,315~80 285,480~80 55,395")),
            a="-98,620^", b="98,620^", c="-105,330v", d="105,330v", m="0,465>", n="0,60<",
            A=(-175, 690), B=(175, 690), C=(-195, 370), D=(195, 370), M=(0, 540), N=(0, 140))
m.level("Painted Lady", "A:c B:bomb C:g D:bomb M:g", "a m c n")
m.level("Butterfly Effect", "A:g B:c C:g D:bomb M:bomb", "m d b a c n")

m = Machine("wheel", disc(0, 470, 245), tube("0,100 0,260", 130), island(disc(0, 480, 85)), partitions=["0,715 0,565"],
            a="-72,525>-205,605", b="72,525>205,605", l="-75,440>-215,360", r="75,440>215,360", n="0,70<",
            A=(-85, 635), B=(85, 635), L=(-170, 480), R=(170, 480), N=(0, 190), S=(0, 320))
m.level("Spokes", "A:c L:g B:bomb R:g", "a l r n")
m.level("Flat Tyre", "A:g L:bomb B:c R:g N:bomb", "l b r a n")

m = Machine("sundae", vase("60,80 190,540~20"), disc(-90, 590, 105), disc(90, 590, 105), disc(0, 725, 100),
            partitions=["0,640 0,485"],
            t="0,705>", a="-90,500<", b="90,500>", p="-125,310>150,385", n="0,55<",
            T=(0, 765), A=(-95, 580), B=(95, 580), C=(-50, 390), N=(0, 150), S=(0, 270))
m.level("Two Scoops", "T:c A:g B:bomb C:bomb N:g", "b t a p n")
m.level("Sprinkles", "T:bomb A:big B:g C:g S:spike", "a b p n")

m = Machine("organ", vase("60,80 236,240~70 236,600~1"), box(-236, 400, -118, 720, 59), box(-118, 400, 0, 800, 59),
            box(0, 400, 118, 800, 59), box(118, 400, 236, 720, 59),
            partitions=["-118,690 -118,335", "0,765 0,335", "118,690 118,335"],
            a="0,530>-236,530", b="0,530>236,530", c="-118,350>-236,350", d="-118,350>236,350", n="0,55<",
            A=(-177, 610), B=(-59, 640), C=(59, 640), D=(177, 610), E=(-177, 430), F=(-59, 430), G=(59, 430),
            H=(177, 430), N=(0, 160))
m.level("Pipe Organ", "A:c B:g E:g D:bomb H:g", "a c d n")
m.level("Fugue", "A:g B:c E:g C:g D:c F:bomb G:bomb", "d a b c n", mirror=True)

m = Machine("seesaw", vase("60,90 180,200~70 180,330 250,400~60 250,520~60 170,620~60 170,790~60"),
            partitions=["0,790 0,300"],
            a="-85,655<", b="85,655>", s="245,415>-235,540", l="-90,315<", n="0,55>",
            A=(-85, 725), B=(85, 725), C=(-70, 570), D=(150, 520), L=(-100, 380), N=(0, 170))
m.level("Seesaw", "A:c C:bomb L:bomb D:g", "s a l n", omit="b")
m.level("Counterweight", "A:g B:c C:bomb D:bomb", "s l b a n", mirror=True)

m = Machine("grapes", disc(-150, 690, 92), disc(150, 690, 92), disc(0, 560, 100), disc(-150, 400, 95), disc(150, 400, 95),
            disc(0, 240, 120), tube("-150,690 0,560 0,100", 125), tube("150,690 0,560", 125),
            tube("-150,400 0,240"), tube("150,400 0,240"),
            a="-90,640^", b="90,640^", m="0,455>", c="-100,340v", d="100,340v", n="0,55<",
            A=(-165, 700), B=(165, 700), M=(0, 530), C=(-165, 410), D=(165, 410), N=(0, 170))
m.level("Sour Grapes", "A:c B:bomb M:g C:bomb D:g N:bomb", "c a m d n")
m.level("Vintage", "A:bomb B:c M:bomb C:g D:g", "a b m c d n", steps=6)
