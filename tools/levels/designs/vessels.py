"""Closed vessels, where all is in the order of the pulls: who meets whom, and which floor is still there."""

from machine import Machine
from shapes import *

m = Machine("bulb", disc(0, 485, 205), tube("0,100 0,320"),
            a="0,430>", n="0,170<",
            A=(0, 560))
m.level("First Drop", "A:c48", "a n")

m = Machine("hourglass", vase("60,80 195,175~70 195,275~70 74,370 74,420 180,510~70 180,700~50"),
            t="0,565<", a="0,395>", n="0,50<",
            T=(0, 640), A=(0, 490), N=(0, 160), S=(0, 275))
m.level("Wet Paint", "A:c34 N:g26", "a n", omit="t")
m.level("Short Fuse", "T:c A:bomb S:spike", "a t n")

m = Machine("twins", vase("60,100 185,230~100 185,770~55"), partitions=["0,770 0,565"],
            a="-90,580<", b="90,580>", m="0,380>", n="0,60<",
            A=(-92, 670), B=(92, 670), M=(40, 430), S=(-92, 490))
m.level("Next Door", "A:c B:g", "a b m", omit="n")
m.level("Ice Pick", "A:big B:bomb M:g S:spike", "a m", omit="n")

m = Machine("heart", vase("60,130~100 262,440~170 212,735~125 70,715~100 0,610~18"),
            d="0,410>0,640", f="0,410>", n="0,70<",
            A=(-125, 520), B=(125, 520), N=(0, 190), S=(-110, 345))
m.level("Sweethearts", "A:c B:g N:g16", "d f n")
m.level("Heartbreak", "A:big B:g S:spike", "d f", omit="n")

m = Machine("fork", vase("60,100 95,180~90 75,280~70 225,430~80 225,750~70 85,750~70 85,480~50 0,400~18"),
            a="-150,490<", b="150,490>", m="0,265>", n="0,70<",
            A=(-155, 640), B=(155, 640), N=(0, 180))
m.level("Do Not Touch", "A:c B:bomb N:g", "a n", omit="m")
m.level("Hold the Door", "A:g B:c", "n a b n", omit="m", ajar="n")

m = Machine("drum", disc(0, 420, 238), tube("0,100 0,250"),
            p="-168,252>168,588", q="168,252>-168,588", n="0,70<",
            T=(0, 560), L=(-150, 420), R=(150, 420), N=(0, 150))
m.level("Noughts and Crosses", "T:c L:c R:g", "p q", omit="n")
m.level("Drum Roll", "T:c L:g R:bomb N:bomb", "q p n")

m = Machine("snowman", disc(0, 726, 92), disc(0, 550, 118), disc(0, 270, 165), tube("0,100 0,700"),
            *pair(poly("120,235 335,305~60 335,445~60 120,375")),
            h="0,655>", b="0,440>", l="-205,330^", r="205,330^", n="0,60<",
            H=(0, 740), B=(0, 540), L=(-270, 360), R=(270, 360), S=(0, 320))
m.level("Coal for Eyes", "H:c B:g L:bomb R:g", "h b r n")
m.level("Thaw", "H:c B:bomb L:g R:g S:spike", "n b h l r n", ajar="n")

m = Machine("chimneys", tube("0,100 0,680"), hopper(0, 690), tube("-180,560 -180,470 0,370"),
            box(-240, 500, -120, 680, 30), tube("185,400 185,280 0,175"), box(125, 320, 245, 510, 30),
            t="0,620>", l="-180,500<", r="185,335>", m="0,285<", n="0,50<",
            T=(0, 720), L=(-180, 600), R=(185, 420), M=(0, 370), N=(0, 130))
m.level("Chimney Sweep", "T:bomb L:c M:g R:g", "l m r n")

m = Machine("mushroom", vase("60,90 120,170~90 75,400~40 272,460~45 205,665~200 0,740~400"),
            l="-85,550^", r="85,550^", c="0,360>", n="0,55<",
            L=(-180, 540), R=(180, 540), C=(0, 450), N=(0, 160))
m.level("Toadstool", "L:c C:g R:bomb N:g", "l c n")

m = Machine("kite", vase("60,110 265,440~60 0,760~50"),
            v="0,75>0,740", l="0,440>-250,440", r="0,440>250,440", n="0,75<",
            A=(-85, 520), B=(85, 520), C=(-85, 330), D=(85, 330))
m.level("Four Winds", "A:c B:bomb C:g D:g", "l v n")
m.level("Crosswind", "A:bomb B:c C:bomb D:g", "l r v n")

m = Machine("onion", vase("60,110 290,300~210 230,590~220 0,815~25"),
            partitions=["-88,345 -88,570~35 88,570~35 88,345"],
            l="-180,360<", r="-88,360>255,360", a="-170,500<", b="170,500>", n="0,55<",
            I=(0, 470), A=(-140, 600), B=(140, 600), L=(-185, 430), R=(185, 430))
m.level("Onion Skin", "I:c R:g L:g A:bomb", "r l n", omit="b")

m = Machine("cherries", disc(-135, 570, 108), disc(110, 710, 108), disc(0, 235, 135), tube("-135,570 -135,410 0,280"),
            tube("110,720 110,400 0,280"),
            a="-135,455<", b="110,585>", c="110,455>", n="0,55<",
            A=(-135, 570), B=(110, 720), C=(110, 530), N=(0, 190))
m.level("Cherry Picking", "A:c B:c14 C:g N:g14", "a c b n")
m.level("Cherry Bomb", "A:bomb B:c C:bomb", "a c b n")

m = Machine("house", vase("60,80 190,190~60 190,600~18 0,825~25"), partitions=["0,545 0,425"],
            t="-190,575>190,575", a="-95,440<", b="95,440>", m="0,265<", n="0,50>",
            T=(0, 680), A=(-95, 510), B=(95, 510), M=(-95, 330), N=(0, 150), S=(-95, 350), Z=(95, 350))
m.level("Spring Cleaning", "T:c A:bomb B:g M:bomb N:g14", "a t b m n")
m.level("Attic", "T:c A:bomb B:biggrey S:spike Z:spike", "a t b m n")

m = Machine("cat", oval(0, 400, 245, 215), tube("0,100 0,250"), *pair(poly("232,440 215,770~28 20,590")),
            partitions=["0,615 0,300"],
            a="0,520>-230,485", b="0,520>230,485", l="0,315>-240,360", r="0,315>240,360", n="0,70<",
            A=(-150, 610), B=(150, 610), L=(-60, 400), R=(90, 420), N=(0, 190), S=(-125, 432))
m.level("Cat's Eyes", "A:c B:g L:bomb R:bomb", "l r a b n")
m.level("Ball of Wool", "A:biggrey B:bomb L:c16 R:g S:spike", "a l r n", mirror=True)
m.level("Nine Lives", "A:bomb B:c L:g R:bomb N:bomb", "r b l n")

m = Machine("butterfly", tube("0,100 0,660"), *pair(poly("20,495~1 245,600~70 245,790~80 150,760~70 20,600~1")),
            *pair(pod("20,220 285,315", 150, 80)),
            a="-98,620^", b="98,620^", c="-105,330v", d="105,330v", m="0,455>", n="0,60<",
            A=(-175, 690), B=(175, 690), C=(-195, 370), D=(195, 370), M=(0, 540))
m.level("Painted Lady", "A:c B:bomb C:g D:bomb M:g", "a m c n")
m.level("Butterfly Effect", "A:g B:c C:g D:bomb M:bomb", "m d b a c n")

m = Machine("wheel", disc(0, 450, 245), tube("0,100 0,260"), island(disc(0, 460, 85)), partitions=["0,695 0,545"],
            a="-84,475>-240,495", b="84,475>240,495", l="-62,402>-200,310", r="62,402>200,310", n="0,70<",
            A=(-115, 590), B=(115, 590), L=(-170, 420), R=(170, 420), N=(0, 170))
m.level("Spokes", "A:c L:g B:bomb R:g", "a l r n")
m.level("Flat Tyre", "A:g L:bomb B:c R:g N:bomb", "l b r a n")

m = Machine("shield", vase("60,80 182,480~250 182,815~25"),
            partitions=["0,640 0,485"],
            t="0,695>", a="-90,500<", b="90,500>", p="-125,310>150,385", n="0,55<",
            T=(0, 765), A=(-95, 580), B=(95, 580), C=(-50, 390), N=(0, 150), S=(0, 195))
m.level("Brain Freeze", "T:c28 A:bomb B:g28 S:spike", "n a p t b n", ajar="n", mirror=True)
m.level("Sprinkles", "T:bomb A:big B:g C:g S:spike", "a b p n")

m = Machine("organ", vase("60,80 236,240~70 236,600~1"), box(-236, 400, -118, 720, 59), box(-118, 400, 0, 800, 59),
            box(0, 400, 118, 800, 59), box(118, 400, 236, 720, 59),
            partitions=["-118,690 -118,335", "0,765 0,335", "118,690 118,335"],
            a="0,500>-236,500", b="0,500>236,500", c="-118,350>-236,350", d="-118,350>236,350", n="0,55<",
            A=(-177, 610), B=(-59, 640), C=(59, 640), D=(177, 610), E=(-177, 430), F=(-59, 430), G=(59, 430),
            H=(177, 430))
m.level("Pipe Organ", "A:c B:g E:g D:bomb H:g", "a c d n")

m = Machine("seesaw", vase("60,90 180,200~70 180,330 250,400~60 250,520~60 170,620~60 170,800~60"),
            partitions=["0,790 0,300"],
            a="-85,655<", b="85,655>", s="245,400>-245,490", l="-90,315<", n="0,55>",
            A=(-85, 725), B=(85, 725), C=(-70, 540), D=(150, 520), L=(-100, 380))
m.level("Seesaw", "A:c C:bomb L:bomb D:g", "s a l n", omit="b")

m = Machine("grapes", *pair(disc(160, 690, 86)), disc(0, 560, 90), *pair(disc(190, 330, 92)),
            *pair(tube("175,668 0,545 0,100")), *pair(tube("205,305 0,175")),
            a="-92,640^", b="92,640^", m="0,465>", c="-112,280v", d="112,280v", n="0,25<",
            A=(-165, 700), B=(165, 700), M=(0, 530), C=(-200, 340), D=(200, 340), N=(0, 130))
m.level("Sour Grapes", "A:c B:bomb M:g C:bomb D:g N:bomb", "c a m d n")
m.level("Vintage", "A:bomb B:c M:bomb C:g D:g N:bomb", "m b c d n", steps=5)

m = Machine("clock", disc(0, 440, 250), tube("0,100 0,250"),
            v="0,75>0,690", p="-216,565>216,315", q="216,565>-216,315", n="0,75<",
            A=(-80, 590), B=(80, 590), L=(-165, 440), R=(165, 440), C=(-80, 290))
m.level("Witching Hour", "A:g B:c L:bomb C:bomb R:g", "q v p n")

m = Machine("lattice", vase("60,200~50 310,450~45 0,760~45"),
            p="-207,347>103,657", q="207,347>-103,657", r="207,553>-103,243", s="-207,553>103,243", n="0,70<",
            T=(0, 657), A=(-103, 553), B=(103, 553), C=(-207, 450), D=(0, 450), E=(207, 450), F=(-103, 347),
            G=(103, 347), N=(0, 200))
m.level("Argyle", "T:bomb C:bomb D:c F:g G:g", "r s n")
m.level("Harlequin", "C:bomb D:bomb B:c E:g G:g N:g", "p s r q n")
m.level("Trellis", "B:bomb G:bomb A:c C:g F:g N:g", "r q p s n")

m = Machine("pipette", vase("60,90 125,160~60 125,220~60 62,290 62,320 170,400~80 170,470~80 72,550 72,680 150,818~25"),
            t="0,690>", a="0,560<", s="0,305>", n="0,50<",
            T=(0, 750), A=(0, 620), S=(0, 450), N=(0, 160))
m.level("Blast Door", "T:c A:bomb N:g S:spike", "s a t s n", ajar="s")
m.level("Titration", "T:c A:biggrey S:spike", "s a t s", ajar="s", omit="n")

m = Machine("detonator", vase("60,190 125,270~80 125,420~80 64,490 64,540 125,610~60 125,815~70", 110),
            box(-200, 50, -65, 470, 30), truck=110,
            a="110,680<", b="110,515>", c="-132,330<", n="110,70>",
            A=(110, 750), B=(110, 580), N=(110, 130), C=(-132, 400), S=(-132, 165))
m.level("Remote Control", "A:c B:g N:bomb C:bomb S:spike", "c a b n")
m.level("Within Range", "A:c B:bomb C:bomb S:spike", "b c a n", mirror=True)

m = Machine("cannon",
            poly("40,20~1 40,80 -40,190~60 -40,385~1 -130,345~90 -215,385~60 -215,790~170 "
                 "185,790~60 185,130~70 160,80 160,20~1"),
            box(-275, 25, -145, 312, 30), partitions=["-40,370 -40,410", "55,790 55,635"], truck=100,
            a="120,650>", c="-210,195<", n="100,45>",
            A=(120, 720), P=(-128, 425), C=(-210, 248), S=(-210, 80), Z=(85, 205), N=(100, 110))
m.level("Cannonball", "P:big C:bomb N:g10 S:spike Z:spike", "c n", omit="a")
m.level("Human Cannonball", "A:c P:biggrey C:bomb S:spike Z:spike", "n c a n", ajar="n", mirror=True)

m = Machine("anchor", box(-60, 100, 60, 690, 25), *pair(pod("20,480 240,545", 130, 55)),
            *pair(tube("258,430 240,245~110 0,140")),
            a="-112,580^", b="112,580^", m="0,450>", p="0,310<", c="-250,375>", d="250,375<", n="0,45<",
            A=(-180, 600), B=(180, 600), M=(0, 500), P=(0, 365), C=(-255, 430), D=(255, 430), N=(0, 110))
m.level("Anchors Aweigh", "A:c B:g P:bomb C:bomb D:g", "p c a b m d n")
m.level("Depth Charge", "A:c B:bomb M:bomb P:g C:bomb D:g N:bomb", "c b a m p d n")
m.level("Davy Jones", "A:g B:c M:bomb C:g D:bomb", "m p d b a c n")

m = Machine("zigzag", tube("-110,755 -110,640 125,520 125,400 -150,290 -150,190 0,120 0,100", 126),
            a="-110,690<", b="125,455>", c="-150,240<", n="0,40>",
            A=(-110, 750), B=(105, 515), C=(-135, 300), N=(-10, 110))
m.level("Hairpins", "A:c B:bomb C:bomb N:g", "b a c n")
