"""Long levels. The view follows the highest ball down, so no move may lie above it.

No heap may come to rest with its top between y = 820 and 1010: the view would settle on the truck, and leave the heap
behind the title. At the start and the end the view shows the foot, where y = 834 to 984 lies under the title and the
buttons: walls and falling balls may pass there, but a machine is stretched until its pins, magnets and bombs clear it.
"""

from machine import Bar, Machine
from shapes import *


def lantern(neck):
    return vase(f"60,{neck}~1 175,{neck + 120}~40 175,{neck + 230}~40 60,{neck + 300}~1")


m = Machine("lanterns", tube("0,100 0,1430"), lantern(130), lantern(540), lantern(1040),
            vase("60,1440~1 175,1560~40 175,1680~30"), top=1680,
            a="0,1415<", b="0,1015>", c="0,515<", n="0,80>",
            A=(0, 1550), B=(0, 1160), C=(0, 660), N=(0, 250))
m.level("A Long Way Down", "A:c40 B:g36 C:g30 N:g30", "a b c n")


def leaf(y):
    return pod(f"20,{y - 15} 235,{y + 70}")


m = Machine("beanstalk", tube("0,100 0,1500"), hopper(0, 1560, 1690),
            leaf(400), mirrored(leaf(580)), leaf(1060), mirrored(leaf(1310)), top=1690,
            t="0,1565>", a="-104,1400^", m="0,1240<", b="104,1150v", c="-95,730^", k="0,565<", d="104,490^", n="0,80<",
            T=(0, 1630), A=(-170, 1440), M=(0, 1300), B=(170, 1190), C=(-170, 720), K=(0, 650), D=(170, 530),
            N=(0, 160))
m.level("Jack", "T:c A:bomb M:g B:g D:bomb N:g", "t m b k n", omit="c")
m.level("Fee Fi Fo Fum", "T:c A:bomb M:g B:g C:bomb K:bomb D:g", "c t m b k d n", mirror=True)
m.level("Golden Goose", "T:c A:g M:bomb B:g C:g D:bomb", "m k d t a b c n")

m = Machine("silo", vase("65,400 65,610~40 125,690~40 125,1258~30 0,1348~30"),
            vase("60,80 150,165~70 150,390~50 65,450"), drain("60,500 -224,392"), top=1348,
            a="0,1160>", b="0,1013<", c="0,745>", d="0,630<", r="-160,415_>65,505", n="0,50>",
            A=(0, 1238), B=(0, 1078), C=(0, 795), D=(0, 700), N=(0, 170))
m.level("Grain Store", "A:c B:g C:bomb D:bomb", "c r a b d n")
m.level("Wheat and Chaff", "A:c B:bomb C:g D:bomb", "d r c r b r a n", shut="r", mirror=True)

RING = "0,{0}~25 62,{1} 62,{2}~40 0,{3}~20"
m = Machine("eight",
            vase("60,90 185,220~100 185,500~80 80,610~40 80,790~40 185,900~100 185,1180~80 "
                 "80,1290~40 80,1355~60 155,1480~25"),
            island(vase(RING.format(215, 275, 430, 490))), island(vase(RING.format(895, 955, 1110, 1170))), top=1480,
            u="0,1372>", p="-8,1170_>82,1252", q="8,1170_>-82,1252", j="-125,1010<", k="125,1010>", v="-8,490_>82,580",
            w="8,490_>-82,580", l="-125,310<", r="125,310>", n="0,50<",
            U=(0, 1430), T=(0, 1300), J=(-125, 1060), K=(125, 1060), L=(-125, 380), R=(125, 380))
m.level("Figure of Eight", "T:c J:g K:bomb L:bomb R:g", "q j v r", omit="un")
m.level("Infinity", "U:c T:bomb J:bomb K:g L:g R:bomb", "q u j k w l", omit="n")
m.level("Lemniscate", "U:c T:g J:bomb K:g L:bomb R:g", "j w u p k l r n", mirror=True)

m = Machine("skyscraper", vase("60,80 185,200~70 185,800~30 165,840~30 165,1180~30 140,1220~30 140,1440~50"),
            partitions=["0,1440 0,425"], top=1440,
            a="-70,1305<", b="70,1305>", s="-165,1160>165,1160", c="-80,1012<", d="80,1012>", t="185,590>-185,590",
            e="-90,440<", n="0,50>",
            A=(-70, 1370), B=(70, 1370), C=(-80, 1230), D=(80, 1230), E=(-82, 1070), F=(82, 1070), G=(-90, 660),
            H=(90, 660), I=(-90, 510))
m.level("Penthouse", "A:c B:g E:bomb H:bomb", "c t e a b s d n", mirror=True)
m.level("Fire Drill", "A:c16 B:bomb C:g16 D:bomb G:g18 H:g18 I:g", "a s c t e n", steps=6)

m = Machine("waterfall",
            poly("-60,560 -60,800 -180,910~80 -180,1530~30 -45,1530~30 -45,1360~30 "
                 "190,1280~130 190,920~110 60,810 60,560"),
            island(poly("-50,1190~22 62,1155~50 62,980~45 -50,980~40")), tube("0,300 0,600"),
            vase("60,80 150,165~70 150,260~50 60,320"), drain("55,372 -270,250"), top=1530,
            a="-112,1395<", r="-45,1185_>-180,1250", m="-115,1030<", h="125,1030>", b="0,490>", s="-160,290_>60,376",
            n="0,45>",
            A=(-112, 1460), M=(-115, 1100), H=(125, 1100), B=(0, 560), N=(0, 140), S=(70, 1238))
m.level("Rapids", "A:c M:bomb H:g B:bomb", "b s a h", omit="n")
m.level("Plunge Pool", "A:c M:g H:bomb N:g", "h b s r a m n", mirror=True)
m.level("Cataract", "A:big M:bomb H:g B:bomb S:spike", "s b s a h", ajar="s", omit="n", mirror=True)
m.level("Weir", "A:c M:bomb H:g N:g", "s a h b n", shut="s", steps=5)

m = Machine("totem",
            vase("60,90 160,190~70 160,330~70 70,420~40 70,500~40 185,620~70 185,780~60 "
                 "185,945~60 128,1015~60 128,1175~50 72,1215~30 72,1335~60 150,1465~25"),
            partitions=["0,825 0,655"], top=1465,
            u="0,1350>", t="0,1230<", l="-95,670<", r="95,670>", s="0,460>", n="0,50<", m=Bar(162, 1107, "<", 215),
            U=(0, 1410), T=(0, 1285), L=(-95, 730), R=(95, 730), N=(0, 160))
m.level("Totem Pole", "U:c18 T:bomb L:g14 R:bomb N:g", "t m u l r s n", blue="m")
m.level("Thunderbird", "U:c18 T:bomb L:bomb R:g14 N:g", "m t m u r l s n", blue="m", shut="s", mirror=True)

m = Machine("slalom", vase("60,80 180,190~70 180,1340~70"),
            partitions=["0,1340 0,1175", "55,980 55,640", "-55,490 -55,220"], top=1340,
            a="-90,1190<", p="55,980_>-180,1065", r="120,655>", x="-65,655<", q="-55,490_>180,570", l="-120,235<",
            y="65,235>", n="0,50<",
            A=(-90, 1260), R=(118, 720), X=(-115, 720), L=(-118, 300), Y=(90, 300), N=(0, 140))
m.level("Slalom", "A:c16 R:g10 X:bomb L:bomb Y:g20", "q a r y n")
m.level("Giant Slalom", "A:c16 R:bomb X:g L:g10 Y:bomb N:g", "p a x l n", steps=5, mirror=True)

m = Machine("half-pipe", nozzle("-175,1240 -150,255~165 130,255~190 250,475", 130), tube("0,100 0,220"),
            poly("-235,1060~1 -105,1060~1 -111,1308~30 -241,1308~30"), top=1310,
            a="-165,1140>", b="-165,1020>", t="-80,200>75,200", n="0,40<",
            A=(-170, 1220), B=(-185, 1075), N=(0, 110))
m.level("Big Air", "A:c B:bomb N:g10", "b a t n")
